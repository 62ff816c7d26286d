// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the page: its layout from the one description, hints, the About window, the keyboard, the picture
// on high-density screens, and what a pass of the frames costs the network.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import * as support from './support.mjs';

describe('The window in the browser', { timeout: 180_000 }, () => {
    const shared = support.servedSiteAndBrowser();

    const description = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._kestrum_describe_windows())));
    const focused = (page) => page.evaluate(() => document.activeElement.id);
    // A key as a keyboard with the Russian layout sends it, which the test's own keyboard has not got.
    const pressLetter = (page, key, altKey) =>
        page.evaluate((k, alt) => {
            const target = document.activeElement || document.body;
            target.dispatchEvent(new KeyboardEvent('keydown', { key: k, altKey: alt, bubbles: true, cancelable: true }));
        }, key, altKey);

    it('Every control stands where the description puts it, in a window of 731 × 495 centred', { timeout: 30_000 }, async () => {
        const page = await support.openProgram(shared.browser, shared.server.address);
        const window = (await description(page)).main;
        const layout = await page.evaluate(() => {
            const client = document.querySelector('#TForm1 .client').getBoundingClientRect();
            const main = document.getElementById('TForm1').getBoundingClientRect();
            const rects = {};
            for (const element of document.querySelectorAll('#TForm1 .client > *')) {
                const r = element.getBoundingClientRect();
                rects[element.id] = { left: r.left - client.left, top: r.top - client.top, width: r.width, height: r.height };
            }
            return { client: { width: client.width, height: client.height }, main: [main.left + main.width / 2, main.top + main.height / 2],
                viewport: [innerWidth / 2, innerHeight / 2], rects };
        });
        assert.deepEqual(layout.client, { width: 731, height: 495 });
        assert.ok(Math.abs(layout.main[0] - layout.viewport[0]) <= 1 && Math.abs(layout.main[1] - layout.viewport[1]) <= 1,
            `centred: ${layout.main} in ${layout.viewport}`);
        for (const control of window.controls) {
            const shown = layout.rects[control.name];
            if (!control.visible) {
                assert.equal(shown.width, 0, `${control.name} hidden at start`);
                continue;
            }
            assert.equal(shown.left, control.left, control.name);
            assert.equal(shown.top, control.top, control.name);
            if (control.fit === 'fixed')
                assert.deepEqual([shown.width, shown.height], [control.width, control.height], control.name);
        }
        assert.deepEqual(layout.rects.Image1, { left: 131, top: 68, width: 600, height: 400 });
        // The buttons' captions, enabled states and the menus with their items, separators and checks.
        for (const control of window.controls.filter((c) => c.kind === 'button')) {
            assert.equal(await support.textOf(page, `#${control.name}`), control.caption);
            assert.equal(await support.isDisabled(page, `#${control.name}`), !control.enabled, control.name);
        }
        const menus = await page.$$eval('.menubar > .title', (titles) => titles.map((title) => ({
            title: title.querySelector('[role="menuitem"]').textContent,
            underlined: title.querySelector('[role="menuitem"] u').textContent,
            items: [...title.querySelectorAll('[role="menu"] > li')].map((li) => ({
                role: li.getAttribute('role'),
                caption: li.textContent.replace('✓', ''),
                checked: li.getAttribute('aria-checked'),
                disabled: li.getAttribute('aria-disabled'),
            })),
        })));
        assert.deepEqual(menus.map((m) => [m.title, m.underlined]), [['Файл', 'Ф'], ['Скорость', 'С'], ['Помощь', 'П']]);
        window.menus.forEach((menu, m) => menu.items.forEach((item, i) => {
            const shown = menus[m].items[i];
            if (item.caption === undefined) {
                assert.equal(shown.role, 'separator', item.name);
                return;
            }
            assert.equal(shown.caption, item.caption.replace(/&(.)/g, '$1'), item.name);
            assert.equal(shown.role, item.checkable ? 'menuitemcheckbox' : 'menuitem', item.name);
            assert.equal(shown.checked, item.checkable ? String(item.checked) : null, item.name);
            assert.equal(shown.disabled, String(!item.enabled), item.name);
        }));
        await page.close();
    });

    it('A button with a hint writes it in the hint line while the pointer is over it', { timeout: 30_000 }, async () => {
        const page = await support.openProgram(shared.browser, shared.server.address);
        for (const control of (await description(page)).main.controls.filter((c) => c.hint)) {
            await page.hover(`#${control.name}`);
            assert.equal(await support.textOf(page, '#Label3'), control.hint);
            await page.mouse.move(2, 2);
            assert.equal(await support.textOf(page, '#Label3'), '');
        }
        await page.close();
    });

    it('About is modeless, closes by OK, Enter and Esc, and opens again where it was moved', { timeout: 30_000 }, async () => {
        const page = await support.openProgram(shared.browser, shared.server.address);
        const aboutAt = () => page.$eval('#TAboutBox', (about) => (about.open ? [about.offsetLeft, about.offsetTop] : null));
        await support.chooseMenuItem(page, 'Help1', 'N1');
        const first = await aboutAt();
        assert.ok(first);
        assert.equal(await support.textOf(page, '#ProductName'), 'Kestrum');
        assert.equal(await support.textOf(page, '#Version'), 'Version 2.0.1');
        assert.equal(await focused(page), 'OKButton');
        // The notice wraps onto two lines here; the authors below it keep their gap of 12 pixels.
        const gap = await page.evaluate(() => document.getElementById('Comments').getBoundingClientRect().top -
            document.getElementById('Copyright').getBoundingClientRect().bottom);
        assert.ok(gap >= 12, `gap ${gap}`);
        // The main window goes on working beside it.
        await page.click('#Button1');
        await page.waitForFunction(() => document.getElementById('Label2').textContent === 'Всё нормально');
        assert.ok(await aboutAt());
        const caption = await (await page.$('#TAboutBox .caption')).boundingBox();
        await page.mouse.move(caption.x + 20, caption.y + 5);
        await page.mouse.down();
        await page.mouse.move(caption.x + 120, caption.y + 65, { steps: 5 });
        await page.mouse.up();
        const moved = await aboutAt();
        assert.deepEqual(moved, [first[0] + 100, first[1] + 60]);
        await page.click('#OKButton');
        assert.equal(await aboutAt(), null);
        for (const key of ['Escape', 'Enter']) {
            await support.chooseMenuItem(page, 'Help1', 'N1');
            assert.deepEqual(await aboutAt(), moved, 'shown again where it was left');
            await page.keyboard.press(key);
            assert.equal(await aboutAt(), null, `closed by ${key}`);
        }
        await page.close();
    });

    it('The keyboard: Tab goes round the buttons, Space and Enter press them, Alt letters open the menus', { timeout: 30_000 }, async () => {
        const page = await support.openProgram(shared.browser, shared.server.address);
        assert.equal(await focused(page), 'Button2');
        const order = [];
        for (let i = 0; i < 5; ++i) {
            await page.keyboard.press('Tab');
            order.push(await focused(page));
        }
        // The pause button is off at start, so the focus passes it by.
        assert.deepEqual(order, ['Button1', 'Button3', 'Button4', 'Button5', 'Button2']);
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focused(page), 'Button5');
        await page.focus('#Button1');
        await page.keyboard.press('Space');
        await page.waitForFunction(() => document.getElementById('Label2').textContent === 'Всё нормально');
        await page.focus('#Button3');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('Label2').textContent === 'Высокая вода');

        await pressLetter(page, 'с', true);
        assert.equal(await page.$eval('#Speed1', (title) => title.getAttribute('aria-expanded')), 'true');
        assert.equal(await focused(page), 'N2');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('ArrowDown');
        assert.equal(await focused(page), 'N4');
        await page.keyboard.press('Enter');
        assert.equal(await page.$eval('#N4', (item) => item.getAttribute('aria-checked')), 'true');
        assert.equal(await page.$eval('#Speed1', (title) => title.getAttribute('aria-expanded')), 'false');
        assert.equal(await focused(page), 'Button3', 'the focus goes back where it was');

        // Inside an open menu an item's own letter runs it.
        await pressLetter(page, 'ф', true);
        const stopKey = await page.$eval('#N5', (item) => item.dataset.key);
        await pressLetter(page, stopKey, false);
        await page.waitForFunction(() => document.getElementById('Label2').textContent === 'Ротор остановлен');
        await pressLetter(page, 'п', true);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('TAboutBox').open);
        await page.keyboard.press('Escape');
        await pressLetter(page, 'с', true);
        await page.keyboard.press('Escape');
        assert.equal(await page.$eval('#Speed1', (title) => title.getAttribute('aria-expanded')), 'false');
        await page.close();
    });

    it('On a screen of two device pixels to one, each picture pixel is a crisp 2 × 2 square', { timeout: 30_000 }, async () => {
        const page = await support.openProgram(shared.browser, shared.server.address, { scale: 2 });
        await page.click('#Button2');
        await support.waitForDrawings(page, 2);
        const check = await page.$eval('#Image1', (canvas) => {
            const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
            let mixed = 0;
            for (let y = 0; y < height; y += 2)
                for (let x = 0; x < width; x += 2)
                    for (const [dx, dy] of [[1, 0], [0, 1], [1, 1]])
                        for (let c = 0; c < 4; ++c)
                            if (data[(y * width + x) * 4 + c] !== data[((y + dy) * width + x + dx) * 4 + c])
                                ++mixed;
            return { width, height, cssWidth: canvas.getBoundingClientRect().width, mixed };
        });
        assert.deepEqual(check, { width: 1200, height: 800, cssWidth: 600, mixed: 0 });
        await page.close();
    });

    it('A first pass of Show all transfers at most 5 MB of frames', { timeout: 60_000 }, async () => {
        const page = await support.openProgram(shared.browser, shared.server.address);
        const network = await page.createCDPSession();
        await network.send('Network.enable');
        const responses = new Map();
        let bytes = 0;
        network.on('Network.responseReceived', (event) => responses.set(event.requestId, event.response));
        network.on('Network.loadingFinished', (event) => {
            if (responses.get(event.requestId)?.url.includes('/Pictures/'))
                bytes += event.encodedDataLength;
        });
        await support.chooseMenuItem(page, 'Speed1', 'N2');
        await page.click('#Button5');
        await support.waitForDrawings(page, 1 + 1 + 32 + 34);
        await support.pause(300);
        const encodings = new Set([...responses.values()].filter((r) => r.url.includes('/Pictures/') && r.status === 200)
            .map((r) => r.headers['content-encoding'] || r.headers['Content-Encoding']));
        console.log(`first pass of Show all: ${bytes} bytes of frames`);
        assert.deepEqual([...encodings], ['gzip']);
        assert.ok(bytes <= 5 * 1000 * 1000, `${bytes} bytes`);
        await page.close();
    });
});
