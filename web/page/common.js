// What every part of the page's script uses: finding an element, the core's tables, writing a
// text or an attribute only when it changes (a write of the same value would still make the
// browser lay the page out again), a menu item's state, where the keyboard's focus goes when
// its control is disabled, and a seed drawn afresh.

const byId = (id) => document.getElementById(id);

// The core's tables the page needs as it starts, before its core: the menus and the settings
// kept (put in when the page is built).
const CoreTables = JSON.parse(byId('CoreTables').textContent);

function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// A menu item is disabled or checked by its ARIA state, which screen readers read out.
const isDisabled = (item) => item.getAttribute('aria-disabled') === 'true';
const setDisabled = (item, disabled) => setAttribute(item, 'aria-disabled', String(disabled));
const setChecked = (item, checked) => setAttribute(item, 'aria-checked', String(checked));

// A control of the window that a change disabled or hid loses the keyboard focus: it moves on
// to the next control that takes it, as in the desktop window, instead of falling out of the
// page.
function keepFocusOn(focused) {
  const form = byId('Form1');
  if (!focused || focused === document.body || !form.contains(focused)) return;
  if (!focused.disabled && !focused.hidden) return;
  const order = Array.from(form.querySelectorAll('button, input, [tabindex="0"]'));
  const from = order.indexOf(focused);
  for (let step = 1; step < order.length; step++) {
    const next = order[(from + step) % order.length];
    const takesFocus = !next.disabled && !next.hidden && (next.type !== 'radio' || next.checked);
    if (takesFocus) {
      next.focus();
      return;
    }
  }
}

// A seed of a random tree or a series, drawn afresh: 0 to the core's greatest.
const freshSeed = (core) => crypto.getRandomValues(new Uint32Array(1))[0] % (core.maxSeed + 1);
