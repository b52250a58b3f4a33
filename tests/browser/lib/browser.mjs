// Headless Debian chromium on the page from disk, watched: every console error, uncaught
// exception, failed load and network request is recorded, and `problems()` lists them. The page
// may load only itself (file:), data: and blob: URLs; anything else is a fault of the page.
import puppeteer from 'puppeteer-core';
import { chromiumPath, pageUrl } from './paths.mjs';

const OwnSchemes = ['file:', 'data:', 'blob:'];

// A canvas of 784x682 and the side column need room: the picture must lie inside the viewport for
// the pointer to reach every pixel of it.
const Viewport = { width: 1600, height: 1000 };

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    defaultViewport: Viewport,
    args: [
      // CI runs as root, where chromium's sandbox cannot start.
      '--no-sandbox',
      // Were a request to slip through, it must not reach any host: no name resolves.
      '--host-resolver-rules=MAP * ~NOTFOUND',
      '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-extensions',
    ],
  });
}

function isOwn(url) {
  return OwnSchemes.some(scheme => url.startsWith(scheme));
}

// A watched page of its own browser context (its own localStorage), opened on the page file and
// waited for until the start picture is drawn.
export async function openPage(browser, { context = null, beforeLoad = null } = {}) {
  const ownContext = context ?? await browser.createBrowserContext();
  const page = await ownContext.newPage();
  const problems = [];
  page.on('console', message => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', error => problems.push(`uncaught exception: ${error.message ?? error}`));
  page.on('request', request => {
    if (!isOwn(request.url())) problems.push(`network request: ${request.url()}`);
  });
  page.on('requestfailed', request => {
    const error = request.failure()?.errorText;
    // A saved file is a blob: or data: URL that the browser turns into a download, which ends
    // its request as aborted.
    if (error === 'net::ERR_ABORTED' && !request.url().startsWith('file:')) return;
    problems.push(`failed load: ${request.url()} (${error})`);
  });
  page.on('popup', popup => problems.push(`opened a window: ${popup.url()}`));
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  cdp.on('Network.webSocketCreated', ({ url }) => problems.push(`web socket: ${url}`));
  cdp.on('Network.eventSourceMessageReceived', () => problems.push('event source message'));
  const watched = {
    page, context: ownContext, problems,
    async reload() {
      await page.reload({ waitUntil: 'load' });
      await waitForStartPicture(page);
    },
    async close() {
      if (!context) await ownContext.close();
      else await page.close();
    },
  };
  // What a test installs before the page's own scripts run (evaluateOnNewDocument).
  if (beforeLoad) await beforeLoad(page);
  await page.goto(pageUrl, { waitUntil: 'load' });
  await waitForStartPicture(page);
  return watched;
}

// Polls `condition` (evaluated in the page) until it holds. Puppeteer's own waitForFunction
// builds its poller with eval, which the page's content security policy forbids.
export async function waitUntil(page, condition, argument, { timeout = 20000, what = 'a condition' } = {}) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(condition, argument))) {
    if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${what}`);
    await new Promise(done => setTimeout(done, 50));
  }
}

export async function waitForStartPicture(page) {
  await waitUntil(page, () => Boolean(window.orbilux && window.orbilux.ready), null, { what: 'window.orbilux.ready' });
  await page.evaluate(() => window.orbilux.ready);
}

// Lets the page finish what an event started: two animation frames.
export async function settle(page) {
  await page.evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
}
