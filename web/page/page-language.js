// The page's language: every caption, every name screen readers read and the help text in it,
// the switch «Русский | English» at the end of the menu bar, and the language a visit starts
// in. What has texts of its own (the core's, the operations' names, a load going on) shows
// them again through onChange; the lesson's state stays as it is.
function PageLanguage(settings) {
  'use strict';

  const buttons = Array.from(document.querySelectorAll('#Languages > button'));
  const changed = [];

  function use(language) {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-text]')) setText(element, pageText(element.dataset.text));
    for (const element of document.querySelectorAll('[data-label]'))
      element.setAttribute('aria-label', pageText(element.dataset.label));
    for (const button of buttons) button.setAttribute('aria-pressed', String(button.dataset.language === language));
    byId('Memo1').value = HelpTexts[language];
    for (const show of changed) show(language);
  }

  // The one the user chose last time, else the core's choice for the browser's languages (most
  // wanted first); the program's own without a core.
  function atStart(core) {
    const chosen = settings.get('language');
    if (PageLanguages.includes(chosen)) return chosen;
    if (!core) return 'ru';
    const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return core.languageFor(Array.from(wanted, String));
  }

  for (const button of buttons) {
    button.addEventListener('click', () => {
      settings.set('language', button.dataset.language);
      if (button.dataset.language !== pageLanguage()) use(button.dataset.language);
    });
  }

  return { use, atStart, current: pageLanguage, onChange: (show) => changed.push(show) };
}
