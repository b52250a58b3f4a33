// The desktop program's command line as the browser tests' reference: its export of a picture,
// the scene files it writes and the messages it prints for bad input.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { desktopProgram } from './paths.mjs';
import { decodePng } from './png.mjs';

// The command line draws without a screen; a session without one gets Qt's offscreen platform.
const environment = { ...process.env, QT_QPA_PLATFORM: process.env.QT_QPA_PLATFORM ?? 'offscreen' };

function run(args) {
  return spawnSync(desktopProgram, args, { env: environment, encoding: 'utf8' });
}

export function withTemporaryFolder(body) {
  const folder = mkdtempSync(path.join(tmpdir(), 'orbilux-web-'));
  try {
    return body(folder);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export function libraryCurveNames() {
  return execFileSync(desktopProgram, ['--list-curves'], { env: environment, encoding: 'utf8' })
    .split('\n').filter(name => name !== '');
}

// The picture `orbilux --export` draws with these options, decoded.
export function exportPicture(options) {
  return withTemporaryFolder(folder => {
    const file = path.join(folder, 'picture.png');
    const result = run(['--export', file, ...options]);
    if (result.status !== 0) throw new Error(`orbilux --export ${options.join(' ')}: ${result.stderr}`);
    return decodePng(readFileSync(file));
  });
}

// The picture the desktop draws for scene-file text.
export function exportSceneText(text) {
  return withTemporaryFolder(folder => {
    const scene = path.join(folder, 'scene.orbilux');
    writeFileSync(scene, text);
    return exportPicture(['--scene', scene]);
  });
}

// What the desktop says about scene-file bytes it refuses: the fault after "kann nicht gelesen
// werden: ", without the file's name, which the page has no way to know.
export function sceneFileFault(bytes) {
  return withTemporaryFolder(folder => {
    const scene = path.join(folder, 'scene.orbilux');
    writeFileSync(scene, bytes);
    const result = run(['--save-scene', path.join(folder, 'again.orbilux'), '--scene', scene]);
    if (result.status === 0) return '';
    const line = result.stderr.split('\n')[0];
    const fault = line.match(/kann nicht gelesen werden: (.*?)\.?$/);
    if (!fault) throw new Error(`unexpected message of orbilux: ${result.stderr}`);
    return fault[1];
  });
}

// The lines the desktop prints about a formula typed into X = f(K), without the program's name.
export function formulaMessages(formula) {
  return withTemporaryFolder(folder => {
    const result = run(['--save-scene', path.join(folder, 'scene.orbilux'), '--x-formula', formula]);
    return result.stderr.split('\n').filter(line => line !== '').map(line => line.replace(/^orbilux: /, ''));
  });
}

// The scene file the desktop writes for these options (`orbilux --save-scene`).
export function desktopSceneText(options) {
  return withTemporaryFolder(folder => {
    const file = path.join(folder, 'scene.orbilux');
    const result = run(['--save-scene', file, ...options]);
    if (result.status !== 0) throw new Error(`orbilux --save-scene ${options.join(' ')}: ${result.stderr}`);
    return readFileSync(file, 'utf8');
  });
}
