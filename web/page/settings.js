// What the page keeps between visits where the browser lets it keep data (localStorage): the
// settings of the core's table that have a key there, each with its value on a first visit (a
// switch's from the table, none for a text or a number). Where storage is refused, a setting
// changed lasts for the visit.
function PageSettings() {
  'use strict';

  const Settings = CoreTables.settings;
  const changed = new Map(); // the values set in this visit, which storage may not have kept

  // A switch is kept as '1' or '0', a number and a text as their text.
  function stored(name) {
    const { key, kind, onAtFirst } = Settings[name];
    let text = null;
    try {
      text = localStorage.getItem(key);
    } catch {
      // storage refused: nothing is remembered
    }
    // The motion starts off for a reader who asks the system for less of it.
    const first = name === 'smoothTransitions' ? onAtFirst && !matchMedia('(prefers-reduced-motion: reduce)').matches : onAtFirst;
    if (kind === 'switch') return text === null ? first : text === '1';
    if (text === null) return null;
    return kind === 'number' ? Number(text) : text;
  }

  function set(name, value) {
    changed.set(name, value);
    try {
      localStorage.setItem(Settings[name].key, typeof value === 'boolean' ? (value ? '1' : '0') : String(value));
    } catch {
      // storage refused: the setting lasts for this visit
    }
  }

  const get = (name) => (changed.has(name) ? changed.get(name) : stored(name));

  return { get, set };
}
