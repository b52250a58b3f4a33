// Where the browser tests find the page, the desktop program built beside it, and the desktop's
// test files. ORBILUX_BUILD and ORBILUX_WEB_BUILD name other build folders.
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const desktopBuildDir = path.resolve(sourceDir, process.env.ORBILUX_BUILD ?? 'build');
export const webBuildDir = path.resolve(sourceDir, process.env.ORBILUX_WEB_BUILD ?? 'build-web');
export const pagePath = path.join(webBuildDir, 'orbilux.html');
export const pageUrl = pathToFileURL(pagePath).href;
export const desktopProgram = path.join(desktopBuildDir, 'orbilux');
export const sceneFixtureDir = path.join(sourceDir, 'tests/app/data');
export const chromiumPath = process.env.ORBILUX_CHROMIUM ?? '/usr/bin/chromium';
