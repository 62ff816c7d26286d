// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the program's folder served as a static server serves it (or a variant of it with
// frames missing or replaced), Debian's Chromium driven headless, and the frames read off the page's canvas.
import { spawn } from 'node:child_process';
import { after, before } from 'node:test';
import { createInterface } from 'node:readline';
import { mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../..');
// The folder the web build made; CTest names it.
export const site = process.env.KESTRUM_SITE || path.join(sourceDir, 'build-web/site');
export const chromium = process.env.KESTRUM_CHROMIUM || '/usr/bin/chromium';

// Serves a folder with the project's own server; resolves to its address and a way to stop it.
export function serve(folder) {
    const server = spawn(process.execPath, [path.join(sourceDir, 'web/serve.mjs'), folder, '0'], {
        stdio: ['ignore', 'pipe', 'inherit'],
    });
    return new Promise((resolve, reject) => {
        server.on('error', reject);
        server.on('exit', (code) => reject(new Error(`the server stopped with ${code}`)));
        createInterface({ input: server.stdout }).once('line', (address) =>
            resolve({ address, stop: () => server.kill() }));
    });
}

// A folder like the site, linked to its files, with frames taken away (null) or replaced (bytes), by number;
// withoutPictures leaves the Pictures folder out altogether. A replaced or removed frame loses its .gz twin too.
export function variantOfSite({ frames = {}, withoutPictures = false } = {}) {
    const folder = mkdtempSync(path.join(tmpdir(), 'kestrum-site-'));
    for (const entry of readdirSync(site))
        if (entry !== 'Pictures')
            symlinkSync(path.join(site, entry), path.join(folder, entry));
    if (!withoutPictures) {
        mkdirSync(path.join(folder, 'Pictures'));
        for (const entry of readdirSync(path.join(site, 'Pictures'))) {
            const n = entry.split('.')[0];
            if (!(n in frames))
                symlinkSync(path.join(site, 'Pictures', entry), path.join(folder, 'Pictures', entry));
        }
        for (const [n, bytes] of Object.entries(frames))
            if (bytes)
                writeFileSync(path.join(folder, 'Pictures', `${n}.bmp`), bytes);
    }
    return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// For a suite: the site served and a browser, from before its first test to after its last. The fields are
// filled in when the suite starts.
export function servedSiteAndBrowser() {
    const shared = { server: null, browser: null };
    before(async () => {
        shared.server = await serve(site);
        shared.browser = await launch();
    });
    after(async () => {
        await shared.browser?.close();
        shared.server?.stop();
    });
    return shared;
}

export async function launch() {
    return puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--font-render-hinting=none'],
    });
}

// FNV-1a over a canvas's RGBA bytes: the same function runs in the page, so equal hashes are equal pixels.
export function fnv1a(bytes) {
    let hash = 0x811c9dc5;
    for (let i = 0; i < bytes.length; ++i) {
        hash ^= bytes[i];
        hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    return hash;
}

// A 24-bit bottom-up bitmap, as the art tool writes the frames, to RGBA rows from the top.
export function rgbaOfBmp(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const offset = view.getUint32(10, true);
    const width = view.getInt32(18, true);
    const height = view.getInt32(22, true);
    if (view.getUint16(28, true) !== 24 || height <= 0)
        throw new Error('not a 24-bit bottom-up bitmap');
    const stride = Math.ceil((width * 3) / 4) * 4;
    const rgba = new Uint8Array(width * height * 4);
    for (let y = 0; y < height; ++y) {
        const row = offset + (height - 1 - y) * stride;
        for (let x = 0; x < width; ++x) {
            const from = row + x * 3;
            const to = (y * width + x) * 4;
            rgba[to] = bytes[from + 2];
            rgba[to + 1] = bytes[from + 1];
            rgba[to + 2] = bytes[from];
            rgba[to + 3] = 255;
        }
    }
    return rgba;
}

// Each frame's hash to its name: its number, or the numbers of the frames drawn alike, as "1=5" (the runner turns
// a quarter, so some frames of the normal run are the same picture).
let frameNames = null;
function nameOfHash(hash) {
    if (!frameNames) {
        const numbers = new Map();
        for (let n = 0; n <= 68; ++n) {
            const h = fnv1a(rgbaOfBmp(readFileSync(path.join(site, 'Pictures', `${n}.bmp`))));
            numbers.set(h, [...(numbers.get(h) || []), n]);
        }
        frameNames = new Map([...numbers].map(([h, ns]) => [h, ns.join('=')]));
    }
    return frameNames.get(hash) || 'other';
}

// The names of the frames, as the canvas would tell them apart.
export function framesNamed(numbers) {
    nameOfHash(0);
    const byNumber = new Map();
    for (const name of frameNames.values())
        for (const n of name.split('='))
            byNumber.set(Number(n), name);
    return numbers.map((n) => byNumber.get(n));
}

// Before the page's own script: every picture drawn on the picture area is read back off the canvas and hashed.
function recordDrawnPictures() {
    const draw = CanvasRenderingContext2D.prototype.drawImage;
    window.drawn = [];
    CanvasRenderingContext2D.prototype.drawImage = function (...args) {
        draw.apply(this, args);
        if (this.canvas.id !== 'Image1')
            return;
        // A benchmark times the draws alone.
        if (window.timesOnly) {
            window.drawn.push({ hash: 0, at: performance.now() });
            return;
        }
        const bytes = this.getImageData(0, 0, this.canvas.width, this.canvas.height).data;
        let hash = 0x811c9dc5;
        for (let i = 0; i < bytes.length; ++i) {
            hash ^= bytes[i];
            hash = Math.imul(hash, 0x01000193) >>> 0;
        }
        window.drawn.push({ hash, at: performance.now() });
    };
}

// A page of the program at `address`, its drawings recorded (and whatever `record` sets up before the page's
// script); resolves once the start picture is shown.
export async function openProgram(browser, address, { scale = 1, record = null } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: scale });
    await page.evaluateOnNewDocument(recordDrawnPictures);
    if (record)
        await page.evaluateOnNewDocument(record);
    await page.goto(address);
    await page.waitForFunction(() => window.drawn.length >= 1);
    return page;
}

// The frames drawn so far by name ('other' for any other picture, such as the start picture).
export async function drawnFrames(page) {
    return (await page.evaluate(() => window.drawn.map((d) => d.hash))).map(nameOfHash);
}

export async function waitForDrawings(page, count) {
    await page.waitForFunction((n) => window.drawn.length >= n, {}, count);
}

export async function textOf(page, selector) {
    return page.$eval(selector, (element) => element.textContent);
}

export async function isVisible(page, selector) {
    return page.$eval(selector, (element) => !element.hidden && element.getClientRects().length > 0);
}

export async function isDisabled(page, selector) {
    return page.$eval(selector, (element) =>
        element.disabled === true || element.getAttribute('aria-disabled') === 'true');
}

// The report open now, or null.
export async function openReport(page) {
    return page.evaluate(() => {
        const report = document.getElementById('report');
        return report.open
            ? { caption: report.querySelector('.caption').textContent, message: report.querySelector('p').textContent }
            : null;
    });
}

export async function waitForReport(page) {
    await page.waitForFunction(() => document.getElementById('report').open);
    return openReport(page);
}

export async function closeReport(page) {
    await page.click('#report .ok');
    await page.waitForFunction(() => !document.getElementById('report').open);
}

// Clicks the menu's title, then the item. A command queues behind a tick already running, so a speed item is
// waited for until it shows its check, and About until it is open.
export async function chooseMenuItem(page, menu, item) {
    await page.click(`#${menu}`);
    await page.click(`#${item}`);
    await page.waitForFunction((name) => {
        const element = document.getElementById(name);
        if (element.getAttribute('role') === 'menuitemcheckbox')
            return element.getAttribute('aria-checked') === 'true';
        return name !== 'N1' || document.getElementById('TAboutBox').open;
    }, {}, item);
}

export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The same numbers, n times over.
export function repeat(numbers, n) {
    return Array.from({ length: n }, () => numbers).flat();
}

export function range(first, last) {
    return Array.from({ length: last - first + 1 }, (_, i) => first + i);
}
