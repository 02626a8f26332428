// The page's keyboard shortcuts, one table: each row a shortcut as its menu item shows it
// ("Ctrl+Alt+1", "Ctrl+Shift+Z") and what it does. Ctrl stands for Ctrl or, on a Mac, Command,
// and the other modifiers must be as written; a key is matched by its place on the keyboard,
// whatever the layout. While a window is open over the page no shortcut reaches the lesson, and
// a row that text fields keep for their own text (undo) does nothing in them.
function KeyMap(dialogs) {
  'use strict';

  const TextFields = 'input[type="text"], input[type="number"], textarea, select';
  const rows = [];

  // The code of the key a shortcut ends with: a digit, a letter, the minus or the equals sign.
  function keyCode(key) {
    if (key === '-') return 'Minus';
    if (key === '=') return 'Equal';
    if (/^[0-9]$/.test(key)) return `Digit${key}`;
    return `Key${key.toUpperCase()}`;
  }

  // Adds a row: `shortcut` runs `run`; with `textFieldsKeep`, not in a text field.
  function add(shortcut, run, { textFieldsKeep = false } = {}) {
    const parts = shortcut.split('+');
    const key = parts.pop() || '-';
    rows.push({
      code: keyCode(key),
      ctrl: parts.includes('Ctrl'),
      alt: parts.includes('Alt'),
      shift: parts.includes('Shift'),
      run,
      textFieldsKeep,
    });
  }

  const matches = (row, event) =>
    row.code === event.code &&
    row.ctrl === (event.ctrlKey || event.metaKey) &&
    row.alt === event.altKey &&
    row.shift === event.shiftKey;

  document.addEventListener('keydown', (event) => {
    const row = rows.find((each) => matches(each, event));
    if (!row) return;
    if (row.textFieldsKeep && event.target.matches?.(TextFields)) return;
    if (dialogs.anyOpen()) return;
    event.preventDefault();
    row.run();
  });

  return { add };
}
