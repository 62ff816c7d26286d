// SPDX-License-Identifier: GPL-3.0-or-later
// Each run's frames as the canvas shows them, in order; Stop, Pause/Resume and the speeds.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import * as support from './support.mjs';

const { range, repeat } = support;

describe('Playback in the browser', { timeout: 120_000 }, () => {
    const shared = support.servedSiteAndBrowser();

    async function fastProgram() {
        const page = await support.openProgram(shared.browser, shared.server.address);
        await support.chooseMenuItem(page, 'Speed1', 'N2');
        return page;
    }

    const runs = [
        { button: 'Button1', status: 'Всё нормально', heading: false, frames: [1, ...repeat(range(1, 8), 3)] },
        {
            button: 'Button3',
            status: 'Высокая вода',
            heading: true,
            frames: [1, ...range(9, 33), ...repeat(range(27, 33), 2)],
        },
        { button: 'Button4', status: 'Стоячая вода', heading: true, frames: [1, ...range(34, 68)], ends: true },
        {
            button: 'Button5',
            status: 'Наблюдение',
            heading: true,
            frames: [1, ...repeat(range(1, 8), 4), ...range(35, 68)],
            ends: true,
        },
    ];
    for (const run of runs) {
        it(`${run.button} shows its frames in order: ${run.status}`, { timeout: 60_000 }, async () => {
            const page = await fastProgram();
            await page.click(`#${run.button}`);
            // The start picture comes first.
            await support.waitForDrawings(page, 1 + run.frames.length);
            if (run.ends)
                await support.pause(400);
            const shown = (await support.drawnFrames(page)).slice(1);
            assert.deepEqual(run.ends ? shown : shown.slice(0, run.frames.length), support.framesNamed(run.frames));
            assert.equal(await support.textOf(page, '#Label2'), run.status);
            assert.equal(await support.isVisible(page, '#Label1'), run.heading);
            // A one-shot run ends with its pause controls off; a looping one keeps them on.
            assert.equal(await support.isDisabled(page, '#Button6'), Boolean(run.ends));
            assert.equal(await support.isDisabled(page, '#N13'), Boolean(run.ends));
            await page.close();
        });
    }

    it('Stop shows frame 0 and ends the run for good', { timeout: 30_000 }, async () => {
        const page = await fastProgram();
        await page.click('#Button3');
        await support.waitForDrawings(page, 6);
        await page.click('#Button2');
        await page.waitForFunction(() => document.getElementById('Label2').textContent === 'Ротор остановлен');
        const atStop = (await support.drawnFrames(page)).length;
        await support.pause(400);
        const shown = await support.drawnFrames(page);
        assert.equal(shown.length, atStop, 'no frame after Stop');
        assert.equal(shown.at(-1), support.framesNamed([0])[0]);
        assert.equal(await support.isVisible(page, '#Label1'), false);
        assert.equal(await support.isDisabled(page, '#Button6'), true);
        assert.equal(await support.isDisabled(page, '#N13'), true);
        await page.close();
    });

    it('Pause holds the frame and Resume goes on from the next one', { timeout: 30_000 }, async () => {
        const page = await fastProgram();
        await page.click('#Button4');
        await support.waitForDrawings(page, 8);
        await page.click('#Button6');
        // A tick already fetching its frame when the click came ends first, as a handler runs to its end.
        await support.pause(150);
        const atPause = (await support.drawnFrames(page)).length;
        await support.pause(400);
        assert.equal((await support.drawnFrames(page)).length, atPause, 'no frame while paused');
        // The menu item does what the button does.
        await support.chooseMenuItem(page, 'Speed1', 'N13');
        await support.waitForDrawings(page, 1 + 1 + 35);
        await support.pause(300);
        assert.deepEqual((await support.drawnFrames(page)).slice(1), support.framesNamed([1, ...range(34, 68)]));
        await page.close();
    });

    it('The speed menu checks one speed and sets its beat', { timeout: 60_000 }, async () => {
        const page = await support.openProgram(shared.browser, shared.server.address);
        const checked = () =>
            page.$$eval('[role="menuitemcheckbox"]', (items) =>
                items.filter((item) => item.getAttribute('aria-checked') === 'true').map((item) => item.id));
        assert.deepEqual(await checked(), ['N3']);
        const beat = async (item) => {
            await support.chooseMenuItem(page, 'Speed1', item);
            await page.click('#Button1');
            const from = (await support.drawnFrames(page)).length;
            await support.waitForDrawings(page, from + 12);
            const times = await page.evaluate(() => window.drawn.map((d) => d.at));
            const gaps = times.slice(from + 1).map((t, i) => t - times[from + i]).sort((a, b) => a - b);
            return gaps[Math.floor(gaps.length / 2)];
        };
        const high = await beat('N2');
        assert.deepEqual(await checked(), ['N2']);
        const low = await beat('N4');
        assert.deepEqual(await checked(), ['N4']);
        // 60 ms against 200 ms: far apart whatever the machine's load, which a wrong interval is not.
        assert.ok(low > 2 * high, `low ${low} ms against high ${high} ms`);
        await page.close();
    });
});
