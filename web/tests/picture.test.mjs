// The picture's view: natural size with scroll bars or shrunk to fit the view; following
// the node a step looks at in a deep tree; saving the tree and the picture.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  Colour, assertColoursMatchKinds, closeErrorBox, colourAt, controls, dataDir, downloaded, kindColour,
  loadFile, long, nodeColour, openPage, picture, treeFile,
} from './browser.mjs';

const threeLevels = path.join(dataDir, 'examples/full-three-levels.btf'); // 50 30 70 20 40 60 80

// The keys in the order that gives a tree of the fewest levels: each middle key first.
function balanced(keys) {
  if (keys.length === 0) return [];
  const middle = keys.length >> 1;
  return [keys[middle], ...balanced(keys.slice(0, middle)), ...balanced(keys.slice(middle + 1))];
}
const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

const paintBoxSize = (page) =>
  page.locator('#PaintBox1').evaluate((e) => [e.offsetWidth, e.offsetHeight]);
const scrollBars = (page) =>
  page.locator('#ScrollBox1').evaluate((e) => [e.scrollWidth > e.clientWidth, e.scrollHeight > e.clientHeight]);

// Chooses the format in "Сохранить рисунок…" and saves.
const savePicture = (page, format) => async () => {
  const c = controls(page);
  await c.menu('Файл').click();
  await c.menu('Сохранить рисунок…').click();
  const dialog = page.getByRole('dialog', { name: 'Сохранить рисунок' });
  await dialog.getByRole('radio', { name: format }).check();
  await dialog.getByRole('button', { name: 'Сохранить' }).click();
};

describe('the view of the picture', () => {
  // Shrunk, the picture fits the view's box, width and height, keeping its proportions: as
  // wide as the view or as high, whichever comes first, and no scroll bar.
  const fitted = (page) =>
    page.evaluate(() => {
      const box = document.getElementById('ScrollBox1');
      const p = window.kronolis.picture();
      const scale = Math.min(box.clientWidth / p.width, box.clientHeight / p.height);
      return [Math.floor(p.width * scale), Math.floor(p.height * scale)];
    });
  const shapes = [
    { name: 'three levels', keys: [50, 30, 70, 20, 40, 60, 80], natural: [825, 449] },
    { name: 'five levels', keys: [50, 30, 20, 10, 5], natural: [960, 449] },
    { name: '43 keys on 9 levels', keys: [1, 2, 3, ...balanced(range(4, 43))], natural: [1320, 660] },
  ];
  // A phone's view shows the tree's drawing, not the whole picture: fitted to the view, its
  // keys at natural size at least and at most twice that, wider than the view only where the
  // keys would shrink.
  const phoneFitted = (page) =>
    page.evaluate(() => {
      const box = document.getElementById('ScrollBox1');
      const { frame } = window.kronolis.picture();
      const room = [box.offsetWidth - 2 * box.clientLeft, box.offsetHeight - 2 * box.clientTop];
      const scale = Math.min(2, Math.max(1, Math.min(room[0] / frame.width, room[1] / frame.height)));
      return { size: [Math.floor(frame.width * scale), Math.floor(frame.height * scale)], scale };
    });
  const views = [
    { name: 'a wide view', viewport: { width: 1400, height: 900 } },
    { name: 'a phone\'s view', viewport: { width: 375, height: 667 }, phone: true },
  ];
  for (const shape of shapes) {
    for (const view of views) {
      test(`${shape.name} in ${view.name}: ${view.phone ? 'the tree fitted, keys at least at' : shape.natural.join(' x ') + ' at'} natural size, shrunk to fit the view`, async () => {
        const { page, problems } = await openPage({ viewport: view.viewport });
        const c = controls(page);
        await loadFile(page, treeFile(`${shape.name}.btf`, shape.keys.join(' ')));
        const unshrunk = view.phone ? (await phoneFitted(page)).size : shape.natural;
        if (view.phone) assert.ok((await picture(page)).width === shape.natural[0], 'the picture laid out as anywhere');
        assert.deepEqual(await paintBoxSize(page), unshrunk);
        // A scroll bar across the picture's area when it is wider than the view.
        const viewWidth = await page.locator('#ScrollBox1').evaluate((e) => e.clientWidth);
        assert.equal((await scrollBars(page))[0], unshrunk[0] > viewWidth);
        await c.shrink.check();
        assert.deepEqual(await scrollBars(page), [false, false]);
        assert.deepEqual(await paintBoxSize(page), await fitted(page));
        await assertColoursMatchKinds(page, 'shrunk');
        await c.shrink.uncheck();
        assert.deepEqual(await paintBoxSize(page), unshrunk);
        await assertColoursMatchKinds(page, 'natural again', { inView: true });
        assert.deepEqual(problems, []);
      });
    }
  }

  test('a chain of 197 keys: each step scrolls the least that shows its node, the canvas stays view-sized', long(), async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, treeFile('chain.btf', range(-98, 98).join('\n')));
    assert.deepEqual(await paintBoxSize(page), [5940, 13820]);
    await c.action('Найти').check();
    await c.key.pressSequentially('98');
    const view = () =>
      page.evaluate(() => {
        const box = document.getElementById('ScrollBox1');
        const canvas = document.getElementById('Picture');
        return {
          left: box.scrollLeft, top: box.scrollTop, width: box.clientWidth, height: box.clientHeight,
          canvas: [canvas.width, canvas.height],
        };
      });
    const circleIn = (node, v) =>
      node.x - 15 >= v.left && node.y - 15 >= v.top && node.x + 15 <= v.left + v.width && node.y + 15 <= v.top + v.height;
    let before = await view();
    let scrolled = 0;
    for (let step = 2; step <= 199; step++) {
      await c.next.click();
      const p = await picture(page);
      const focus = p.nodes[p.focus];
      const after = await view();
      assert.ok(circleIn(focus, after), `step ${step}: node ${focus.key} at ${focus.x}, ${focus.y} not in view ${JSON.stringify(after)}`);
      if (circleIn(focus, before)) assert.deepEqual([after.left, after.top], [before.left, before.top], `step ${step} scrolled`);
      else scrolled++;
      assert.ok(after.canvas[0] <= after.width && after.canvas[1] <= after.height, `canvas ${after.canvas}`);
      if (step % 20 === 0 || step === 199)
        assert.deepEqual(await nodeColour(page, focus), kindColour[p.nodes[p.focus].kind], `step ${step}`);
      before = after;
    }
    assert.equal((await picture(page)).nodes.at(-1).kind, 3, '98 found');
    assert.ok(scrolled > 50, `scrolled only ${scrolled} times`);
    assert.deepEqual(problems, []);
  });

  // Shrunk to fit the view and zoomed in to about a sixth of its size, the chain's circles
  // have a radius of 2 pixels and its keys a font of 2, as the window draws such: in colour
  // alone, over the edges, without the keys.
  test('the chain of 197 keys shrunk: every circle in its colour alone, with no outline or key over it', long(), async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, treeFile('chain.btf', range(-98, 98).join('\n')));
    await c.action('Найти').check();
    await c.key.pressSequentially('-95');
    for (let i = 0; i < 3; i++) await c.next.click();
    await c.shrink.check();
    await page.locator('#ScrollBox1').focus();
    for (let i = 0; i < 5; i++) await page.keyboard.press('+');
    const scale = await page.evaluate(() => document.getElementById('PaintBox1').offsetWidth / window.kronolis.picture().width);
    assert.ok(scale > 0.1 && scale < 0.2, `shown at ${scale}`);
    await page.locator('#ScrollBox1').evaluate((box) => { box.scrollTop = 0; box.scrollLeft = 0; });
    // The page draws the part scrolled into view in its next frame.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    // For each circle wholly in view: the pixels of the canvas that lie wholly within it, half a
    // pixel clear of its rim, which the smoothing blends, and are not of its colour (a key would
    // show there); and the dark pixels of the circle and its rim (an outline darkens the whole
    // rim; the edges, where they leave the circle, a pixel or two).
    const circles = await page.evaluate((fills) => {
      const canvas = document.getElementById('Picture');
      const box = document.getElementById('PaintBox1').getBoundingClientRect();
      const shown = canvas.getBoundingClientRect();
      const p = window.kronolis.picture();
      const scaleX = box.width / p.width;
      const scaleY = box.height / p.height;
      const ratio = canvas.width / shown.width;
      const radius = 15 * Math.min(scaleX, scaleY) * ratio;
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const seen = [];
      for (let i = 0; i < p.nodes.length; i += 6) {
        const cx = (p.nodes[i + 2] * scaleX - (shown.left - box.left)) * ratio;
        const cy = (p.nodes[i + 3] * scaleY - (shown.top - box.top)) * ratio;
        if (cx < radius + 1 || cy < radius + 1 || cx > canvas.width - radius - 1 || cy > canvas.height - radius - 1) continue;
        const circle = { key: p.nodes[i], kind: p.nodes[i + 1], radius, inside: 0, other: [], dark: 0 };
        for (let y = Math.floor(cy - radius - 1); y <= cy + radius + 1; y++)
          for (let x = Math.floor(cx - radius - 1); x <= cx + radius + 1; x++) {
            const at = (y * canvas.width + x) * 4;
            const colour = Array.from(pixels.slice(at, at + 3));
            if (Math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius + 0.5 && Math.max(...colour) < 128)
              circle.dark++;
            const far = Math.hypot(Math.max(Math.abs(x - cx), Math.abs(x + 1 - cx)), Math.max(Math.abs(y - cy), Math.abs(y + 1 - cy)));
            if (far > radius - 0.5) continue;
            circle.inside++;
            if (String(colour) !== String(fills[circle.kind])) circle.other.push(colour);
          }
        seen.push(circle);
      }
      return seen;
    }, kindColour);
    assert.ok(circles.length > 40, `${circles.length} circles in view`);
    for (const circle of circles) {
      assert.ok(circle.inside > 0, `no pixel wholly within the circle of ${circle.key}`);
      assert.deepEqual(circle.other, [], `the circle of ${circle.key}`);
      assert.ok(circle.dark <= (2 * Math.PI * circle.radius) / 4, `the circle of ${circle.key}: ${circle.dark} dark pixels`);
    }
    assert.ok(circles.some((circle) => circle.kind === 2), 'a red circle among them');
    assert.deepEqual(problems, []);
  });
});

describe('saving', () => {
  test('"Сохранить дерево…" saves a .btf that loads back to the same tree', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, path.join(dataDir, 'examples/random-40.btf'));
    // Change the shape from the file's: delete the root, which has two children.
    await c.action('Удалить').check();
    const root = (await picture(page)).nodes[0].key;
    await c.key.pressSequentially(String(root));
    for (let i = 0; i < 30; i++) await c.next.click();
    await c.action('Найти').check(); // draws the live tree, unmarked
    const before = await picture(page);
    assert.ok(!before.nodes.some((n) => n.key === root));

    const saved = await downloaded(page, async () => {
      await c.menu('Файл').click();
      await c.menu('Сохранить дерево…').click();
    });
    assert.equal(saved.name, 'дерево.btf');
    await loadFile(page, treeFile('saved.btf', saved.bytes));
    assert.deepEqual(await picture(page), before);
    assert.deepEqual(problems, []);
  });

  test('"Сохранить дерево…" refuses a tree holding -99 or 99, which a tree file cannot hold', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, treeFile('five.btf', '5'));
    await c.action('Добавить').check();
    // By the menu items' ids: the texts change with the language.
    const saveTree = async () => {
      await page.locator('#N1').click();
      await page.locator('#N10').click();
      return closeErrorBox(page);
    };
    for (const key of ['99', '-99']) {
      await c.key.selectText();
      await c.key.pressSequentially(key);
      for (let i = 0; i < 5; i++) await c.next.click();
    }
    assert.deepEqual((await picture(page)).nodes.map((n) => n.key).sort((a, b) => a - b), [-99, 5, 99]);
    const downloads = [];
    page.on('download', (download) => downloads.push(download.suggestedFilename()));
    assert.equal(await saveTree(), 'Дерево не сохранено: файлы деревьев хранят ключи от -98 до 98, а в нём есть '
      + '-99 и 99. Удалите этот ключ и сохраните снова.');
    await page.getByRole('button', { name: 'English' }).click();
    assert.equal(await saveTree(), 'The tree is not saved: tree files hold the keys -98 to 98, and it has -99 and 99. '
      + 'Delete those keys and save again.');
    assert.deepEqual(downloads, []);
    assert.deepEqual(problems, []);
  });

  test('"Сохранить рисунок…" as PNG: the step shown at natural size, in the picture\'s colours', async () => {
    const { page, problems } = await openPage({ scale: 2 });
    const c = controls(page);
    await loadFile(page, threeLevels);
    await c.action('Найти').check();
    await c.key.pressSequentially('40');
    await c.next.click();
    await c.next.click(); // 30 red
    const saved = await downloaded(page, savePicture(page, /^PNG/));
    assert.equal(saved.name, 'рисунок.png');
    const read = await page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      const at = (x, y) => Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3));
      // Node centres as drawn: 50 at (412, 30), 30 at (206, 100); read left of the key's text.
      return { size: [image.width, image.height], root: at(404, 30), red: at(198, 100), corner: at(0, 0) };
    }, saved.bytes.toString('base64'));
    assert.deepEqual(read, { size: [825, 449], root: Colour.plain, red: Colour.visited, corner: Colour.white });
    assert.deepEqual(problems, []);
  });

  test('"Сохранить рисунок…" as SVG: every node of the step, in its colour', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, threeLevels);
    await c.action('Найти').check();
    await c.key.pressSequentially('40');
    for (let i = 0; i < 4; i++) await c.next.click(); // 40 green
    const saved = await downloaded(page, savePicture(page, /^SVG/));
    assert.equal(saved.name, 'рисунок.svg');
    const svg = saved.bytes.toString('utf8');
    assert.match(svg, /<svg[^>]* width="825" height="449"/);
    const fills = [...svg.matchAll(/<circle cx="(\d+)" cy="(\d+)" r="15" fill="(#[0-9a-f]+)"/g)].map((m) => m.slice(1).join(' '));
    assert.deepEqual(fills, ['412 30 #c0c0c0', '206 100 #c0c0c0', '103 170 #c0c0c0', '309 170 #19b100',
      '618 100 #c0c0c0', '515 170 #c0c0c0', '721 170 #c0c0c0']);
    assert.deepEqual(problems, []);
  });

  test('"Сохранить рисунок…" as SVG with "Метки не только цветом": a thick outline for a visited node, a second ring for the target', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, threeLevels);
    await c.action('Найти').check();
    await c.key.pressSequentially('40');
    await c.next.click(); // 50 red
    const rings = async () => {
      const svg = (await downloaded(page, savePicture(page, /^SVG/))).bytes.toString('utf8');
      return [...svg.matchAll(/<circle cx="(\d+)" cy="(\d+)" r="(\d+)" fill="none" stroke="#000000" stroke-width="(\d+)"/g)]
        .map((m) => m.slice(1).join(' '));
    };
    assert.deepEqual(await rings(), [], 'marks by colour alone');
    await c.menu('Вид').click();
    await c.menu('Метки не только цветом').click();
    assert.deepEqual(await rings(), ['412 30 15 3']);
    for (let i = 0; i < 3; i++) await c.next.click(); // 40 green
    assert.deepEqual(await rings(), ['309 170 19 2']);
    assert.deepEqual(problems, []);
  });
});

describe('«Вид → Границы поддеревьев»', () => {
  // Pixels of the intervals' ink, smoothed or not, in a rectangle of the picture as the canvas
  // shows it at natural size.
  const inkIn = (page, x, y, width, height) =>
    page.evaluate(([x, y, width, height]) => {
      const canvas = document.getElementById('Picture');
      const box = document.getElementById('PaintBox1').getBoundingClientRect();
      const shown = canvas.getBoundingClientRect();
      const ratio = canvas.width / shown.width;
      const left = Math.round((x - (shown.left - box.left)) * ratio);
      const top = Math.round((y - (shown.top - box.top)) * ratio);
      const pixels = canvas.getContext('2d').getImageData(left, top, width * ratio, height * ratio).data;
      let ink = 0;
      for (let i = 0; i < pixels.length; i += 4) ink += pixels[i + 2] - pixels[i] > 60 ? 1 : 0;
      return ink;
    }, [x, y, width, height]);
  // Beside 40 at (309, 170), a right child: the box on its right.
  const besideForty = (page) => inkIn(page, 331, 165, 56, 14);
  const findThirtyFiveUpToForty = async (page) => {
    const c = controls(page);
    await loadFile(page, treeFile('find-35.btf', '50 30 70 20 40'));
    await c.action('Найти').check();
    await c.key.pressSequentially('35');
    for (let i = 0; i < 3; i++) await c.next.click();
  };

  test('off at first; on, each place on the step\'s way has its interval beside it, in the picture and the SVG; kept for the next visit', async () => {
    const { page, context, problems } = await openPage();
    const c = controls(page);
    await findThirtyFiveUpToForty(page);
    const item = c.menu('Границы поддеревьев');
    assert.equal(await besideForty(page), 0);
    const forty = await colourAt(page, 309 - 8, 170);
    await c.menu('Вид').click();
    assert.equal(await item.getAttribute('aria-checked'), 'false');
    await item.click();
    assert.equal(await page.locator('#N20').getAttribute('aria-checked'), 'true');
    assert.ok((await besideForty(page)) > 20, 'the interval of 40 on its right');
    assert.deepEqual(await colourAt(page, 309 - 8, 170), forty, '40 itself as before');
    await c.next.click();
    assert.ok((await inkIn(page, 230, 235, 56, 14)) > 20, 'the interval of the empty left place of 40, under it');
    const svg = (await downloaded(page, savePicture(page, /^SVG/))).bytes.toString('utf8');
    assert.deepEqual([...svg.matchAll(/fill="#0046aa">([^<]*)</g)].map((m) => m[1]),
      ['(−∞; +∞)', '(−∞; 50)', '(30; 50)', '(30; 40)']);

    const again = await context.newPage();
    await again.goto(page.url());
    await again.evaluate(() => window.kronolis.ready);
    assert.equal(await again.locator('#N20').getAttribute('aria-checked'), 'true');
    await findThirtyFiveUpToForty(again);
    assert.ok((await besideForty(again)) > 20, 'shown on the next visit');
    assert.deepEqual(problems, []);
  });
});
