// SPDX-License-Identifier: GPL-3.0-or-later
// Serves a folder on this computer as a static web server does, for trying the browser program and for its
// tests: a file's .gz twin is sent in its place to a browser that takes gzip, as nginx's gzip_static does, and
// every file is checked again at each request, so a frame replaced or deleted shows at once.
// Usage: node serve.mjs <folder> [port]   (port 0: any free one). Prints the address, then serves until stopped.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';

const [root, portText = '8000'] = process.argv.slice(2);
if (!root) {
    console.error('Usage: node serve.mjs <folder> [port]');
    process.exit(2);
}
const folder = path.resolve(root);

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.bmp': 'image/bmp',
    '.png': 'image/png',
    '.json': 'application/json',
};

async function statOf(file) {
    try {
        return await fs.stat(file);
    } catch {
        return null;
    }
}

async function serve(request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
        response.writeHead(405, { Allow: 'GET, HEAD' }).end();
        return;
    }
    let file;
    try {
        file = path.join(folder, decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    } catch {
        response.writeHead(400).end();
        return;
    }
    if (file !== folder && !file.startsWith(folder + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    let info = await statOf(file);
    if (info && info.isDirectory()) {
        file = path.join(file, 'index.html');
        info = await statOf(file);
    }
    if (!info || !info.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
        return;
    }
    const headers = {
        'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
        'Last-Modified': info.mtime.toUTCString(),
    };
    // A twin older than its file is stale: the file was replaced, and is sent as it is.
    const twin = await statOf(file + '.gz');
    const gzip = twin && twin.isFile() && twin.mtimeMs >= info.mtimeMs && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const sent = gzip ? twin : info;
    headers.ETag = `"${sent.size.toString(16)}-${Math.floor(sent.mtimeMs).toString(16)}${gzip ? '-gz' : ''}"`;
    if (request.headers['if-none-match'] === headers.ETag) {
        response.writeHead(304, headers).end();
        return;
    }
    if (gzip)
        headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = sent.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD')
        response.end();
    else
        createReadStream(gzip ? file + '.gz' : file).pipe(response);
}

const server = createServer((request, response) => {
    serve(request, response).catch(() => {
        if (!response.headersSent)
            response.writeHead(500);
        response.end();
    });
});
server.listen(Number(portText), '127.0.0.1', () => {
    console.log(`http://localhost:${server.address().port}/`);
});
