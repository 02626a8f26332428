// What the page keeps between visits where the browser lets it keep data (localStorage): each
// setting once, with its key and its value on a first visit. Where storage is refused, a
// setting changed lasts for the visit.
function PageSettings() {
  'use strict';

  const Settings = {
    language: { key: 'kronolis.language', first: null }, // 'ru' or 'en', once the user chose one
    explanations: { key: 'kronolis.explanations', first: false }, // the explanations panel open
    shapeMarks: { key: 'kronolis.shapeMarks', first: false }, // «Метки не только цветом»
    subtreeBounds: { key: 'kronolis.subtreeBounds', first: false }, // «Границы поддеревьев»
    deleteBySuccessor: { key: 'kronolis.deleteBySuccessor', first: false }, // «Удалять с заменой на преемника»
    zoom: { key: 'kronolis.zoom', first: '1' }, // the picture's zoom over its view's own size
    // «Плавные переходы»: off at first for a reader who asks the system for less motion
    smoothTransitions: { key: 'kronolis.smoothTransitions', first: !matchMedia('(prefers-reduced-motion: reduce)').matches },
  };
  const changed = new Map(); // the values set in this visit, which storage may not have kept

  // A yes or no is kept as '1' or '0', a text as it is.
  function stored(name) {
    const { key, first } = Settings[name];
    let text = null;
    try {
      text = localStorage.getItem(key);
    } catch {
      // storage refused: nothing is remembered
    }
    if (text === null) return first;
    return typeof first === 'boolean' ? text === '1' : text;
  }

  function set(name, value) {
    changed.set(name, value);
    try {
      localStorage.setItem(Settings[name].key, typeof value === 'boolean' ? (value ? '1' : '0') : value);
    } catch {
      // storage refused: the setting lasts for this visit
    }
  }

  const get = (name) => (changed.has(name) ? changed.get(name) : stored(name));

  return { get, set };
}
