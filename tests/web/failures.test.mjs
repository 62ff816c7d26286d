// SPDX-License-Identifier: GPL-3.0-or-later
// Frames that are missing or refused: one report in the page's own modal dialog, then the user is in control.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createServer, request } from 'node:http';
import { readFileSync, unlinkSync } from 'node:fs';
import path from 'node:path';
import * as support from './support.mjs';

// A frame cut short, a file that is no picture, and a header that claims more rows than any screen has.
const realFrame = readFileSync(path.join(support.site, 'Pictures', '12.bmp'));
const lyingHeader = Buffer.from(realFrame.subarray(0, 54));
lyingHeader.writeInt32LE(1 << 30, 22);
// The same words as on the desktop; the full stop is added only after a letter or a digit.
const hostile = [
    { name: 'cut short', bytes: realFrame.subarray(0, 1000), reason: 'неверный рисунок: данные обрываются.' },
    { name: 'not a picture', bytes: Buffer.alloc(200, 'text '), reason: 'неверный рисунок: это не рисунок BMP.' },
    {
        name: 'lying header',
        bytes: lyingHeader,
        reason: 'неверный рисунок: размер 600 × 1073741824 больше допустимого (не более 16384 точек по стороне и ' +
            '256 МиБ на рисунок)',
    },
];

describe('Failures in the browser', { timeout: 180_000 }, () => {
    let browser;
    const cleanups = [];
    before(async () => {
        browser = await support.launch();
    });
    after(async () => {
        await browser?.close();
        for (const cleanup of cleanups)
            cleanup();
    });

    async function programOn(variant) {
        const server = await support.serve(variant.folder);
        cleanups.push(server.stop, variant.remove);
        const page = await support.openProgram(browser, server.address);
        await support.chooseMenuItem(page, 'Speed1', 'N2');
        return page;
    }

    // After the report, ticks that fail the same way stay quiet, and Stop still works.
    async function assertUserInControl(page) {
        await support.pause(600);
        assert.equal(await support.openReport(page), null, 'no second report for the same failure');
        const before = (await support.drawnFrames(page)).length;
        await page.click('#Button2');
        await support.waitForDrawings(page, before + 1);
        assert.equal((await support.drawnFrames(page)).at(-1), support.framesNamed([0])[0]);
        assert.equal(await support.textOf(page, '#Label2'), 'Ротор остановлен');
    }

    it('A frame deleted during the run is reported once, captioned with the title', { timeout: 60_000 }, async () => {
        const variant = support.variantOfSite();
        const page = await programOn(variant);
        await page.click('#Button3');
        await support.waitForDrawings(page, 4);
        for (const file of ['20.bmp', '20.bmp.gz'])
            unlinkSync(path.join(variant.folder, 'Pictures', file));
        const report = await support.waitForReport(page);
        // The page is index.html, served for the folder's address: the title rule keeps the first letter's case.
        assert.equal(report.caption, 'index');
        assert.equal(report.message, 'Не удаётся открыть файл "/Pictures/20.bmp": нет такого файла.');
        // The frames before it were shown, and nothing after.
        assert.deepEqual((await support.drawnFrames(page)).slice(1), support.framesNamed([1, ...support.range(9, 19)]));
        await support.closeReport(page);
        await assertUserInControl(page);
        await page.close();
    });

    for (const frame of hostile)
        it(`A hostile frame is refused: ${frame.name}`, { timeout: 60_000 }, async () => {
            const page = await programOn(support.variantOfSite({ frames: { 12: frame.bytes } }));
            await page.click('#Button3');
            const report = await support.waitForReport(page);
            assert.equal(report.message, `Файл "/Pictures/12.bmp" — ${frame.reason}`);
            await support.closeReport(page);
            await assertUserInControl(page);
            await page.close();
        });

    it('A server that stops answering for a frame leaves the user in control', { timeout: 60_000 }, async () => {
        const site = await support.serve(support.site);
        // In front of the site: every file passes through, except frame 12, which is never answered.
        let hangingStarted;
        const hangs = new Promise((resolve) => (hangingStarted = resolve));
        const hanging = createServer((incoming, outgoing) => {
            if (incoming.url.endsWith('/12.bmp')) {
                hangingStarted();
                return;
            }
            const target = new URL(incoming.url, site.address);
            const forward = request(target, { method: incoming.method, headers: incoming.headers }, (answer) => {
                outgoing.writeHead(answer.statusCode, answer.headers);
                answer.pipe(outgoing);
            });
            // A request the browser gave up on ends here, not in an unhandled error.
            forward.on('error', () => outgoing.destroy());
            incoming.pipe(forward);
        });
        await new Promise((resolve) => hanging.listen(0, '127.0.0.1', resolve));
        cleanups.push(site.stop, () => hanging.close(), () => hanging.closeAllConnections());
        const page = await support.openProgram(browser, `http://localhost:${hanging.address().port}/`);
        await support.chooseMenuItem(page, 'Speed1', 'N2');
        await page.click('#Button3');
        // Stop, given while the fetch hangs, runs once the fetch is given up.
        await hangs;
        await page.click('#Button2');
        const report = await support.waitForReport(page);
        assert.equal(report.message, 'Не удаётся прочитать файл "/Pictures/12.bmp": ошибка ввода-вывода.');
        await support.closeReport(page);
        await page.waitForFunction(() => document.getElementById('Label2').textContent === 'Ротор остановлен');
        assert.equal((await support.drawnFrames(page)).at(-1), support.framesNamed([0])[0]);
        await page.close();
    });

    it('With no Pictures folder each command reports its frame and leaves control', { timeout: 60_000 }, async () => {
        const page = await programOn(support.variantOfSite({ withoutPictures: true }));
        await page.click('#Button1');
        const report = await support.waitForReport(page);
        assert.equal(report.message, 'Не удаётся открыть файл "/Pictures/1.bmp": нет такого файла.');
        // The status changes before the still is read; the run never starts.
        assert.equal(await support.textOf(page, '#Label2'), 'Всё нормально');
        await support.closeReport(page);
        // Nothing after the failed step ran: the pause button stays as it was.
        assert.equal(await support.isDisabled(page, '#Button6'), true);
        await page.click('#Button2');
        assert.equal((await support.waitForReport(page)).message,
            'Не удаётся открыть файл "/Pictures/0.bmp": нет такого файла.');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.getElementById('report').open);
        await support.pause(400);
        assert.equal(await support.openReport(page), null);
        assert.equal(await support.textOf(page, '#Label2'), 'Ротор остановлен');
        await page.close();
    });

    it('Exit ends the program and says the tab can be closed', { timeout: 30_000 }, async () => {
        const page = await programOn(support.variantOfSite());
        await page.click('#Button1');
        await support.waitForDrawings(page, 4);
        await support.chooseMenuItem(page, 'Main1', 'N11');
        await page.waitForFunction(() => !document.getElementById('notice').hidden);
        assert.equal(await support.textOf(page, '#notice'), 'Программа завершена. Эту вкладку можно закрыть.');
        const drawn = (await support.drawnFrames(page)).length;
        await support.pause(400);
        assert.equal((await support.drawnFrames(page)).length, drawn, 'no frame after Exit');
        assert.equal(await page.$eval('#TForm1', (element) => element.inert), true);
        await page.close();
    });
});
