// A new tree in seconds: «Создать из списка…» (keys typed or pasted in the order to insert
// them) and «Случайное дерево…» (a count, a shape and a seed). The rules are the core's; this
// part shows their dialogs and forwards.
function NewTrees(binding, menuBar, dialogs) {
  'use strict';

  const { core, lesson, handle } = binding;
  const TreeFromList = byId('TreeFromList');
  const KeyList = byId('KeyList');
  const ListNote = byId('ListNote');
  let pasteReading = 0; // counts the long pastes begun; one is read while it is the last
  let reading = false;

  // The dialog closes with «Создать» only when the list reads; otherwise the error box says why
  // and the dialog stays open with the text as typed.
  TreeFromList.querySelector('form').addEventListener('submit', (event) => {
    if (event.submitter?.value !== 'create') return;
    if (reading) {
      event.preventDefault(); // the paste is still being read
      return;
    }
    let error = '';
    handle(() => (error = lesson.createFromList(KeyList.value)));
    if (error) event.preventDefault();
  });

  // A paste longer than the core's longestPaste does not go into the field as it is: the field's
  // text with it is read by the core in parts, each well within a frame, and replaced by the
  // keys it gives (the same tree) with a note. A paste with a fault is refused, the list kept.
  async function pasteLong(text) {
    const before = KeyList.value;
    // The field's text as the paste leaves it, in three pieces: joined, it would be copied whole.
    const pieces = [before.slice(0, KeyList.selectionStart), text, before.slice(KeyList.selectionEnd)];
    const paste = ++pasteReading;
    reading = true;
    KeyList.readOnly = true;
    ListNote.textContent = pageText('readingList');
    ListNote.hidden = false;
    lesson.beginListPaste();
    const Part = 1 << 16;
    read: for (const piece of pieces) {
      for (let from = 0; from < piece.length; ) {
        let to = Math.min(from + Part, piece.length);
        if (to < piece.length && /[\uDC00-\uDFFF]/.test(piece[to])) to--; // a character whole
        if (!lesson.readListPastePart(piece.slice(from, to), true)) break read;
        from = to;
        await new Promise((resolve) => setTimeout(resolve));
        if (paste !== pasteReading) return; // the dialog closed, or another paste began
      }
    }
    lesson.readListPastePart('', false);
    const read = lesson.endListPaste();
    reading = false;
    KeyList.readOnly = false;
    if (read.error) {
      ListNote.hidden = true;
      dialogs.showError(read.error);
      return;
    }
    KeyList.value = read.text;
    KeyList.setSelectionRange(read.text.length, read.text.length);
    ListNote.textContent = read.note;
  }

  for (const kind of ['paste', 'drop']) {
    KeyList.addEventListener(kind, (event) => {
      const text = (event.clipboardData ?? event.dataTransfer)?.getData('text/plain') ?? '';
      if (reading) event.preventDefault();
      if (reading || text.length <= core.longestPaste) return;
      event.preventDefault();
      pasteLong(text);
    });
  }

  // A paste still being read when the dialog closes is dropped.
  TreeFromList.addEventListener('close', () => {
    pasteReading++;
    reading = false;
    KeyList.readOnly = false;
  });

  function openTreeFromList() {
    ListNote.hidden = true;
    // Kept for the next opening, unless it is more than anyone types by hand.
    if (KeyList.value.length > core.longestPaste) KeyList.value = '';
    dialogs.open(TreeFromList, KeyList);
  }

  // Enter starts a new line of the list; Ctrl+Enter creates the tree.
  KeyList.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !(event.ctrlKey || event.metaKey)) return;
    event.preventDefault();
    TreeFromList.querySelector('button[value="create"]').click();
  });

  const RandomTree = byId('RandomTree');
  const KeyCount = byId('KeyCount');
  const Shape = byId('Shape');
  const Seed = byId('Seed');
  // As chosen last: at first the core's usual count, and the seed drawn afresh.
  const randomChoice = { count: null, shape: 0, seed: null };

  function openRandomTree() {
    Shape.replaceChildren(...core.treeShapes().map((caption, i) => new Option(caption, String(i))));
    randomChoice.count ??= core.usualRandomKeys;
    randomChoice.seed ??= freshSeed(core);
    KeyCount.value = randomChoice.count;
    Shape.value = String(randomChoice.shape);
    Seed.value = randomChoice.seed;
    dialogs.open(RandomTree, KeyCount);
  }

  byId('FreshSeed').addEventListener('click', () => {
    Seed.value = freshSeed(core);
  });

  RandomTree.addEventListener('close', () => {
    if (RandomTree.returnValue !== 'create') return;
    Object.assign(randomChoice, { count: Number(KeyCount.value), shape: Number(Shape.value), seed: Number(Seed.value) });
    handle(() => lesson.createRandom(randomChoice.count, randomChoice.shape, randomChoice.seed));
  });

  menuBar.onItems({ N12: openTreeFromList, N13: openRandomTree });

  // The list's rule names the keys a tree file holds, in the page's language.
  function retext() {
    setText(byId('FromListRule'), pageText('fromListRule').replace('%1', core.leastFileKey).replace('%2', core.greatestFileKey));
  }

  return { retext };
}
