// The page's speed in headless chromium, through its own hooks: the default redraw, the redraw
// with every teaching view on, 500 animation ticks back to back, the redraw and the animation
// with the checkerboard's image on the plane, and the time from opening the file to the first
// picture. Prints the figures beside what is wanted; fails on nothing but a
// broken run, as speed on a shared machine is no test verdict.
// Usage: node tests/browser/bench.mjs   (ORBILUX_WEB_BENCH_REDRAWS: redraws per figure, 200 unless set)
import { launchBrowser, openPage, settle, waitForStartPicture } from './lib/browser.mjs';
import { setSwitch } from './lib/page_actions.mjs';
import { pageUrl } from './lib/paths.mjs';

const redraws = Number(process.env.ORBILUX_WEB_BENCH_REDRAWS ?? 200);
const median = values => { const s = [...values].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const percentile = (values, p) => { const s = [...values].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };
const ms = value => `${value.toFixed(2)} ms`;

// The moment the page's ready promise settles, on the page's own clock (0 = navigation start),
// caught by a hook installed before the page's scripts run.
const CatchFirstPicture = () => {
  let value;
  Object.defineProperty(window, 'orbilux', {
    configurable: true,
    get: () => value,
    set: v => {
      value = v;
      Promise.resolve(v && v.ready).then(() => { window.__orbiluxFirstPicture = performance.now(); });
    },
  });
};

const browser = await launchBrowser();

try {
  // The first load of the page file in a fresh context: a cold start of the page (the browser
  // itself is already running).
  const context = await browser.createBrowserContext();
  const page0 = await context.newPage();
  await page0.evaluateOnNewDocument(CatchFirstPicture);
  await page0.goto(pageUrl, { waitUntil: 'load' });
  await waitForStartPicture(page0);
  const { hooked, readyAt, marks } = await page0.evaluate(async () => {
    const hooked = typeof window.__orbiluxFirstPicture === 'number';
    const readyAt = hooked ? window.__orbiluxFirstPicture : performance.now();
    return { hooked, readyAt,
             marks: performance.getEntriesByType('mark').map(m => `${m.name} ${m.startTime.toFixed(1)} ms`) };
  });
  console.log(`opened from disk to first picture: ${ms(readyAt)}${hooked ? '' : ' (at most: the ready hook could not be caught)'}   (wanted: <= 1000 ms)`);
  if (marks.length) console.log(`  the page's performance marks: ${marks.join(', ')}`);
  await page0.close();
  await context.close();

  const watched = await openPage(browser);
  const { page } = watched;
  const times = n => page.evaluate(n => window.orbilux.redrawTimes(n), n);
  await times(10);
  const plain = await times(redraws);
  console.log(`default redraw (784x682): median ${ms(median(plain))}, 95th percentile ${ms(percentile(plain, 0.95))}   (wanted: median <= 8 ms)`);

  for (const id of ['point-pair', 'grid-image', 'slow-motion']) await setSwitch(page, id, true);
  await settle(page);
  await times(10);
  const teaching = await times(redraws);
  console.log(`redraw with point pair, grid image and slow motion on: median ${ms(median(teaching))}, 95th percentile ${ms(percentile(teaching, 0.95))}   (wanted: median <= 12 ms)`);
  for (const id of ['point-pair', 'grid-image', 'slow-motion']) await setSwitch(page, id, false);

  const animate = async what => {
    const ticks = await page.evaluate(() => window.orbilux.animationFrameTimes(500));
    const slow = ticks.filter(t => t > 20).length;
    console.log(`${what}, 500 ticks: median ${ms(median(ticks))}, slowest ${ms(Math.max(...ticks))}, ${slow} over 20 ms   (wanted: 0 over 20 ms)`);
  };
  await animate('animation');

  // The plane's image: every pixel mapped through the inversion, redrawn when M moves.
  await page.select('#plane-choice', 'checkerboard');
  await setSwitch(page, 'plane-image', true);
  await times(10);
  const plane = await times(redraws);
  console.log(`redraw with the checkerboard's image (784x682): median ${ms(median(plane))}, 95th percentile ${ms(percentile(plane, 0.95))}   (wanted: median <= 4 ms)`);
  await page.select('#animation-choice', '2');
  await settle(page);
  await animate('animation of M moving across with the checkerboard\'s image');
  await page.select('#animation-choice', '0');
  await page.evaluate(() => window.orbilux.setPictureSize(1920, 1080));
  await times(5);
  const large = await times(Math.max(20, redraws / 4));
  console.log(`redraw with the checkerboard's image (1920x1080): median ${ms(median(large))}, 95th percentile ${ms(percentile(large, 0.95))}`);
  if (watched.problems.length) throw new Error(watched.problems.join('\n'));
} finally {
  await browser.close();
}
