// What a person does on the page, by the element ids the page promises, and what the tests read
// back from it: field texts, switch states, the picture's pixels.
import { decodePngDataUrl } from './png.mjs';
import { settle } from './browser.mjs';

export const FieldIds = ['field-x', 'field-y', 'field-p', 'field-from', 'field-to',
                         'field-cx', 'field-cy', 'field-r'];

export async function fieldTexts(page) {
  return page.evaluate(ids => Object.fromEntries(ids.map(id => [id, document.getElementById(id).value])),
                       FieldIds);
}

// Replaces a field's text as typing would, without pressing Return.
export async function typeInto(page, id, text) {
  const field = await page.$(`#${id}`);
  if (!field) throw new Error(`the page has no #${id}`);
  await field.click({ clickCount: 3 });
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  // Long text through one input event: typing 100,000 keys one by one would take minutes.
  if (text.length > 200) {
    await page.evaluate((id, text) => {
      const input = document.getElementById(id);
      input.value = text;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }, id, text);
  } else {
    await field.type(text);
  }
}

export async function pressReturnIn(page, id) {
  await page.focus(`#${id}`);
  await page.keyboard.press('Enter');
  await settle(page);
}

export async function click(page, id) {
  await page.click(`#${id}`);
  await settle(page);
}

export async function text(page, id) {
  return page.$eval(`#${id}`, element => element.textContent.trim());
}

// A switch is a checkbox or a button with aria-pressed.
export async function isOn(page, id) {
  return page.$eval(`#${id}`, element =>
    element.type === 'checkbox' ? element.checked : element.getAttribute('aria-pressed') === 'true');
}

export async function setSwitch(page, id, on) {
  if (await isOn(page, id) !== on) await click(page, id);
}

export async function pictureDataUrl(page) {
  return page.$eval('#picture', canvas => canvas.toDataURL('image/png'));
}

export async function picture(page) {
  return decodePngDataUrl(await pictureDataUrl(page));
}

// The boxes of the texts in the page's last picture (they may differ from the desktop's by font).
export async function textBoxes(page) {
  return page.evaluate(() => window.orbilux.textBoxes());
}

export async function sceneJson(page) {
  return page.evaluate(() => window.orbilux.sceneJson());
}

export async function openSceneText(page, sceneText) {
  const message = await page.evaluate(t => window.orbilux.openSceneText(t), sceneText);
  await settle(page);
  return message;
}

// A canvas pixel as a point of the viewport, for the mouse (CSS may scale the canvas).
export async function viewportPoint(page, { x, y }) {
  return page.$eval('#picture', (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    return { x: box.left + (x + 0.5) * box.width / canvas.width,
             y: box.top + (y + 0.5) * box.height / canvas.height };
  }, x, y);
}

// Presses at canvas pixel `from`, moves in steps to `to`, lets go.
export async function drag(page, from, to) {
  const start = await viewportPoint(page, from);
  const end = await viewportPoint(page, to);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(end.x, end.y, { steps: 8 });
  await page.mouse.up();
  await settle(page);
}

export async function chooseLibraryCurve(page, name) {
  const entry = await page.evaluateHandle(name =>
    [...document.querySelectorAll('#library-list [role=option]')].find(e => e.textContent.trim() === name), name);
  const element = entry.asElement();
  try {
    if (!element) throw new Error(`no library entry “${name}”`);
    await element.scrollIntoView();
    await element.click();
  } finally {
    // A handle keeps its element alive, also once the list is built anew (another language,
    // a search): the soak would count each as a node and a listener the page leaked.
    await entry.dispose();
  }
  await settle(page);
}

export async function libraryEntries(page) {
  return page.$$eval('#library-list [role=option]', entries => entries.map(e => e.textContent.trim()));
}
