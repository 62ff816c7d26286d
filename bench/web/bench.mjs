// SPDX-License-Identifier: GPL-3.0-or-later
// The browser program's figures, in Debian's Chromium, headless: the clock's accuracy, how long Show all takes, a
// tick's cost against a plain fetch of the same file, and the bytes a browser loads. Prints min / median / max
// over the runs.
// Usage: node bench/web/bench.mjs [runs]   (with the web build made and tests/web's driver installed)
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import * as support from '../../tests/web/support.mjs';

const runs = Number(process.argv[2] || 3);
const intervals = { N2: 60, N3: 100, N4: 200 };

// Before the page's script: when the clock's timer goes off, so a tick's cost runs from there to its picture. The
// pictures are timed, not read back.
function recordWakes() {
    window.timesOnly = true;
    const setTimer = window.setTimeout;
    window.wakes = [];
    window.setTimeout = (callback, ...rest) =>
        setTimer(() => {
            window.wakes.push(performance.now());
            callback();
        }, ...rest);
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

function percentile(values, p) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

// One pass of Show all at the speed chosen: when each tick's picture was drawn, and when the clock woke for it.
async function showAll(page, speedItem) {
    await support.chooseMenuItem(page, 'Speed1', speedItem);
    const from = await page.evaluate(() => window.drawn.length);
    await page.click('#Button5');
    await support.waitForDrawings(page, from + 1 + 66);
    return page.evaluate((first) => {
        const draws = window.drawn.slice(first + 1, first + 67).map((d) => d.at);
        return { draws, wakes: draws.map((at) => window.wakes.filter((w) => w <= at).at(-1)) };
    }, from);
}

function clockFigures(times, interval) {
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    const mean = (times.at(-1) - times[0]) / gaps.length;
    return {
        meanError: (Math.abs(mean - interval) / interval) * 100,
        p99: percentile(gaps.map((g) => Math.abs(g - interval)), 99),
        drift: times.at(-1) - times[0] - gaps.length * interval,
    };
}

async function oneRun(browser, address) {
    const figures = {};
    const page = await support.openProgram(browser, address, { record: recordWakes });
    // A first pass warms the HTTP cache, so every later fetch is a revalidation, for the tick and the plain fetch.
    await showAll(page, 'N2');
    let costs = [];
    for (const [item, interval] of Object.entries(intervals)) {
        const { draws, wakes } = await showAll(page, item);
        for (const [what, times] of [['clock', wakes], ['pictures', draws]]) {
            const clock = clockFigures(times, interval);
            figures[`${what} ${interval} ms: mean interval error, %`] = clock.meanError;
            figures[`${what} ${interval} ms: p99 deviation of one interval, ms`] = clock.p99;
            figures[`${what} ${interval} ms: drift over 65 intervals, ms`] = clock.drift;
        }
        if (interval === 100)
            // Frame 2, the second tick, to frame 68, the last: 64 intervals.
            figures['Show all at 100 ms, frame 2 to 68, ms (goal 6400 ± 64)'] = draws[65] - draws[1];
        costs = costs.concat(draws.map((at, i) => at - wakes[i]));
    }
    const plain = await page.evaluate(async () => {
        const result = [];
        for (const n of [...Array(8).keys()].map((i) => i + 1).concat([...Array(34).keys()].map((i) => i + 35))) {
            const start = performance.now();
            await (await fetch(`Pictures/${n}.bmp`)).arrayBuffer();
            result.push(performance.now() - start);
        }
        return result;
    });
    figures['tick (fetch, decode, show), median, ms'] = median(costs);
    figures['plain fetch of the same file, median, ms'] = median(plain);
    figures['tick / plain fetch'] = median(costs) / median(plain);
    await page.close();
    return figures;
}

const server = await support.serve(support.site);
const browser = await support.launch();
const all = [];
try {
    for (let run = 0; run < runs; ++run)
        all.push(await oneRun(browser, server.address));
} finally {
    await browser.close();
    server.stop();
}
for (const name of Object.keys(all[0])) {
    const values = all.map((figures) => figures[name]).sort((a, b) => a - b);
    console.log(`${name}: ${values.map((v) => v.toFixed(3)).join(' / ')}  (min / median / max)`);
}
const sizes = ['Kestrum.js', 'Kestrum.wasm', 'page.js', 'index.html', 'page.css'].map((file) => {
    const bytes = readFileSync(path.join(support.site, file));
    return [file, bytes.length, gzipSync(bytes, { level: 9 }).length];
});
for (const [file, raw, packed] of sizes)
    console.log(`${file}: ${raw} bytes, ${packed} gzipped`);
console.log(`script + wasm, gzipped: ${sizes.slice(0, 3).reduce((sum, [, , packed]) => sum + packed, 0)} bytes (goal 200 KB)`);
