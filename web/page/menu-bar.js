// The menu bar, made from the core's table of the main window's menus (the page's items, in
// their order and groups, each with its shortcut shown): its menus open and close by the mouse
// and by the keyboard as a desktop menu bar's do (arrows, Home, End, Escape, Tab) and close on
// a press elsewhere; each item closes its menu, then does its work. The operations' items are
// made where the table places them, from the core's operations: makeItem at operationsPlace.
function MenuBar() {
  'use strict';

  const bar = byId('MainMenu1');
  const ItemRoles = { command: 'menuitem', switch: 'menuitemcheckbox', choice: 'menuitemradio' };
  const shortcuts = []; // [{item, shortcut}] in the table's order
  let operationsPlace = null;

  // A caption of the table is one of the page's texts, under the name of its item, so that it
  // follows the page's language as every other text does.
  function name(element, key, caption) {
    PageTexts[key] = caption;
    element.dataset.text = key;
    element.textContent = caption[1];
  }

  function makeMenu(menu, first) {
    const box = document.createElement('div');
    box.className = 'menu';
    const button = document.createElement('button');
    button.type = 'button';
    button.id = menu.name;
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    button.setAttribute('aria-controls', `${menu.name}Items`);
    if (!first) button.tabIndex = -1;
    name(button, menu.name, menu.caption);
    const list = document.createElement('div');
    list.id = `${menu.name}Items`;
    list.className = 'menu-items';
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-labelledby', menu.name);
    list.hidden = true;
    box.append(button, list);
    bar.append(box);
    const end = list.appendChild(document.createComment('')); // the items go before it
    for (const row of menu.items) {
      if (row.startsGroup) makeSeparator(end);
      if (row.kind === 'operations') {
        operationsPlace = list.insertBefore(document.createComment('operations'), end);
        continue;
      }
      const item = makeItem(end, { id: row.name, role: ItemRoles[row.kind], shortcut: row.shortcut });
      name(item.firstChild, row.name, row.caption);
      if (row.shortcut) shortcuts.push({ item, shortcut: row.shortcut });
    }
    end.remove();
  }

  CoreTables.menus.forEach((menu, index) => makeMenu(menu, index === 0));
  const menuButtons = Array.from(bar.querySelectorAll('.menu > button'));
  const menuOf = (button) => byId(button.getAttribute('aria-controls'));
  const itemsOf = (button) =>
    Array.from(menuOf(button).children).filter((item) => item.getAttribute('role').startsWith('menuitem'));
  let openMenu = null;

  function close(focusButton) {
    if (!openMenu) return;
    const button = openMenu;
    openMenu = null;
    button.setAttribute('aria-expanded', 'false');
    menuOf(button).hidden = true;
    if (focusButton) button.focus();
  }

  function show(button, focusItem) {
    if (openMenu !== button) close(false);
    openMenu = button;
    button.setAttribute('aria-expanded', 'true');
    menuOf(button).hidden = false;
    for (const other of menuButtons) other.tabIndex = other === button ? 0 : -1;
    const items = itemsOf(button);
    if (focusItem === 'last') items[items.length - 1].focus();
    else if (focusItem) items[0].focus();
  }

  function focusButton(button) {
    for (const other of menuButtons) other.tabIndex = other === button ? 0 : -1;
    button.focus();
  }

  menuButtons.forEach((button, index) => {
    const neighbour = (step) => menuButtons[(index + step + menuButtons.length) % menuButtons.length];
    button.addEventListener('click', () => {
      if (openMenu === button) close(false);
      else show(button, true);
    });
    button.addEventListener('mouseenter', () => {
      if (openMenu && openMenu !== button) show(button, false);
    });
    button.addEventListener('keydown', (event) => {
      const moves = {
        ArrowRight: () => (openMenu ? show(neighbour(1), true) : focusButton(neighbour(1))),
        ArrowLeft: () => (openMenu ? show(neighbour(-1), true) : focusButton(neighbour(-1))),
        ArrowDown: () => show(button, true),
        ArrowUp: () => show(button, 'last'),
        Escape: () => close(true),
      };
      if (moves[event.key]) {
        event.preventDefault();
        moves[event.key]();
      }
    });
    // The items are looked up at each key: some are made once the core is there.
    menuOf(button).addEventListener('keydown', (event) => {
      const items = itemsOf(button);
      const at = items.indexOf(event.target);
      if (at < 0) return;
      const moves = {
        ArrowDown: () => items[(at + 1) % items.length].focus(),
        ArrowUp: () => items[(at - 1 + items.length) % items.length].focus(),
        Home: () => items[0].focus(),
        End: () => items[items.length - 1].focus(),
        ArrowRight: () => show(neighbour(1), true),
        ArrowLeft: () => show(neighbour(-1), true),
        Escape: () => close(true),
        Tab: () => close(false),
      };
      if (moves[event.key]) {
        if (event.key !== 'Tab') event.preventDefault();
        moves[event.key]();
      }
    });
  });

  document.addEventListener('pointerdown', (event) => {
    if (openMenu && !bar.contains(event.target)) close(false);
  });

  // Each item closes its menu, then does its work (which may open a window).
  function onItem(item, work) {
    item.addEventListener('click', () => {
      close(true);
      work();
    });
  }

  const onItems = (works) => Object.entries(works).forEach(([id, work]) => onItem(byId(id), work));

  // A menu item made from data, before `before` in its menu: its caption (the first child, a
  // span to name in the page's language) and its shortcut, shown and read out by
  // aria-keyshortcuts (so the name alone is read as its caption).
  function makeItem(before, { id, role, shortcut }) {
    const item = document.createElement('button');
    item.type = 'button';
    item.id = id;
    item.setAttribute('role', role);
    if (role !== 'menuitem') item.setAttribute('aria-checked', 'false');
    item.tabIndex = -1;
    item.append(document.createElement('span'));
    if (shortcut) {
      item.setAttribute('aria-keyshortcuts', shortcut.replace('Ctrl', 'Control'));
      const shown = document.createElement('span');
      shown.className = 'shortcut';
      shown.setAttribute('aria-hidden', 'true');
      shown.textContent = shortcut;
      item.append(shown);
    }
    before.before(item);
    return item;
  }

  // A line between groups of items, before `before`.
  function makeSeparator(before) {
    const line = document.createElement('div');
    line.setAttribute('role', 'separator');
    before.before(line);
  }

  return {
    close,
    focusButton,
    onItem,
    onItems,
    makeItem,
    makeSeparator,
    operationsPlace: () => operationsPlace,
    shortcuts: () => shortcuts,
  };
}
