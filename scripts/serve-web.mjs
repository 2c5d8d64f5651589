// Serves the built web page's folder as it is published: each file with its content type and an ETag,
// so that a browser revalidates (and gets 304 Not Modified) rather than downloading again. Used by
// ./run-web and by the browser tests; run as `node scripts/serve-web.mjs FOLDER [PORT]`.
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.data': 'application/octet-stream',
};

// A request handler for the folder. With { isolated: true } the page is cross-origin isolated, which
// gives its clock a finer grain (5 us in place of 100 us), for measuring; with a `log` array, every
// answer is added to it as {path, status, bytes} (the body's size), for counting what a visit downloads.
export function pageHandler(folder, { isolated = false, log = null } = {}) {
  const root = resolve(folder);
  return (request, response) => {
    if (log) {
      const entry = { path: request.url, status: 0, bytes: 0 };
      log.push(entry);
      const end = response.end.bind(response);
      response.end = (body, ...rest) => {
        entry.status = response.statusCode;
        entry.bytes = body ? body.length : 0;
        return end(body, ...rest);
      };
    }
    let path;
    try {
      path = normalize(decodeURIComponent(new URL('http://localhost' + request.url).pathname));
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = join(root, path.endsWith('/') ? join(path, 'index.html') : path);
    if (!file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const bytes = readFileSync(file);
    const tag = '"' + createHash('sha256').update(bytes).digest('base64url').slice(0, 22) + '"';
    // Every file is checked with the server at each use: the service worker, not the HTTP cache, is
    // what keeps the page for offline play.
    const headers = { 'Content-Type': contentTypes[extname(file)] || 'application/octet-stream',
      'ETag': tag, 'Cache-Control': 'no-cache' };
    if (isolated) {
      headers['Cross-Origin-Opener-Policy'] = 'same-origin';
      headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
    }
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : bytes);
  };
}

// Serves the folder on the loopback (localhost, which browsers treat as a secure origin, so the service
// worker runs); port 0 lets the system choose. Resolves to the server and the page's address.
export async function servePage(folder, { port = 0, isolated = false, log = null } = {}) {
  const server = createServer(pageHandler(folder, { isolated, log }));
  await new Promise((done) => server.listen(port, '127.0.0.1', done));
  return { server, address: `http://localhost:${server.address().port}/` };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  const { address } = await servePage(folder || '.', { port: Number(port || 8000) });
  console.log(`Serving ${resolve(folder || '.')} at ${address}`);
}
