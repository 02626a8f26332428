// The picture glides from one step to the next: the frames of the way are neither step's
// picture, the last one is the step's own, a press during the way ends it at once and starts
// the next, and with «Плавные переходы» off (or the system asking for less motion) a step shows
// at once. The page's clock is held, so that a frame is read at a time the test chooses.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { controls, createFromList, inFirefox, openPage } from './browser.mjs';

// The canvas as it shows now, as a data URL.
const canvasShown = (page) => page.evaluate(() => document.getElementById('Picture').toDataURL());
const moving = (page) => page.evaluate(() => window.kronolis.moving());
const smoothItem = (page) => page.locator('#NSmoothTransitions');
// «Вид → Плавные переходы» chosen by clicks (a checked item's name has its tick).
async function switchMotion(page) {
  await controls(page).menu('Вид').click();
  await smoothItem(page).click();
}

// The delete of 50 by its predecessor in 50 30 20 40 35 38 70 60, one step before its last,
// which moves the key 40 up into the root and 35 into 40's place, a level less; the pictures of
// that step and the last, read with the motion off; then the motion on, the page's clock held.
async function beforeTheLastStep() {
  const { page, problems } = await openPage({
    motion: true,
    // The tab is not used again: the clock the test installs stays with it.
    beforeLoad: (tab) => tab.emulateMedia({ reducedMotion: 'no-preference' }),
  });
  const c = controls(page);
  const onAtFirst = (await smoothItem(page).getAttribute('aria-checked')) === 'true';
  // Firefox asks for less motion throughout the tests (openPage).
  assert.equal(onAtFirst, !inFirefox, 'on at first unless the system asks for less motion');
  if (onAtFirst) await switchMotion(page);
  await createFromList(page, '50 30 20 40 35 38 70 60');
  await c.action('Удалить').check();
  await c.key.pressSequentially('50');
  // «Далее» at the last step shows the result, and the picture stays.
  const pictureNow = () => page.evaluate(() => JSON.stringify(window.kronolis.picture()));
  for (let before = '', now = await pictureNow(); now !== before; before = now, now = await pictureNow())
    await c.next.click();
  const last = await canvasShown(page);
  await c.back.click();
  const lastButOne = await canvasShown(page);
  await switchMotion(page);
  assert.equal(await smoothItem(page).getAttribute('aria-checked'), 'true');
  await page.clock.install();
  await page.clock.pauseAt(Date.now() + 60_000);
  return { page, problems, c, last, lastButOne };
}

describe('the picture gliding from step to step', () => {
  test('goes through frames of its own to the step’s own picture, and back in reverse', async () => {
    const { page, problems, c, last, lastButOne } = await beforeTheLastStep();
    await c.next.click();
    assert.equal(await moving(page), true);
    await page.clock.runFor(125);
    const middle = await canvasShown(page);
    assert.equal(await moving(page), true, 'still on its way half-way through');
    assert.notEqual(middle, lastButOne);
    assert.notEqual(middle, last);
    await page.clock.runFor(200);
    assert.equal(await moving(page), false);
    assert.equal(await canvasShown(page), last, 'the end is the step’s own picture');

    await c.back.click();
    await page.clock.runFor(125);
    const reverse = await canvasShown(page);
    assert.notEqual(reverse, lastButOne);
    assert.notEqual(reverse, last);
    await page.clock.runFor(200);
    assert.equal(await canvasShown(page), lastButOne);
    assert.deepEqual(problems, []);
  });

  test('«Далее» pressed during the way ends it at once and ends on the step pressed to', async () => {
    const { page, problems, c, last, lastButOne } = await beforeTheLastStep();
    await c.next.click();
    await c.back.click();
    await page.clock.runFor(300);
    assert.equal(await canvasShown(page), lastButOne);
    await c.back.click();
    await c.next.click();
    await c.next.click();
    await page.clock.runFor(300);
    assert.equal(await moving(page), false);
    assert.equal(await canvasShown(page), last);
    assert.deepEqual(problems, []);
  });

  test('off, each step shows at once; the link says so', async () => {
    const { page, problems, c, last, lastButOne } = await beforeTheLastStep();
    await switchMotion(page);
    assert.equal(await smoothItem(page).getAttribute('aria-checked'), 'false');
    await c.next.click();
    assert.equal(await moving(page), false);
    assert.equal(await canvasShown(page), last);
    await c.back.click();
    assert.equal(await canvasShown(page), lastButOne);
    assert.equal(await page.evaluate(() => localStorage.getItem('kronolis.smoothTransitions')), '0');
    await page.clock.runFor(1000); // the address follows the lesson a moment later
    // Where the system asks for less motion (Firefox here), that is the reader's, not the link's.
    if (inFirefox) assert.doesNotMatch(await page.evaluate(() => location.hash), /still/);
    else assert.match(await page.evaluate(() => location.hash), /&view=still/);
    assert.deepEqual(problems, []);
  });

  test('a system that asks for less motion starts with it off', async () => {
    const { page } = await openPage();
    assert.equal(await smoothItem(page).getAttribute('aria-checked'), 'false');
    await createFromList(page, '50 30 70');
    assert.equal(await moving(page), false);
  });
});
