// The English of a German text, read from the one source both front ends translate from.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { sourceDir } from './paths.mjs';

const entities = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&apos;': "'" };
const unescape = text => text.replace(/&(amp|lt|gt|quot|apos);/g, entity => entities[entity]);

export function englishOf(german) {
  const ts = readFileSync(path.join(sourceDir, 'translations/orbilux_en.ts'), 'utf8');
  for (const [, source, translation] of ts.matchAll(
    /<source>([^<]*)<\/source>\s*<translation[^>]*>([^<]*)<\/translation>/g))
    if (unescape(source) === german) return unescape(translation);
  throw new Error(`no English for “${german}”`);
}
