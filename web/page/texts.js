// The page's texts. Russian is the page's own language: each text is kept as the desktop keeps
// it, [context, Russian text], and its English is looked up in the table built from
// translations/kronolis_en.ts, the desktop's translations. Where the page shows what the main
// window shows, it has the window's context and text (TForm1, TForm2, TForm3,
// ExplanationWindow), so both front ends say the same; the page's own texts have the context
// WebPage there. A text without a context is the same in both languages. The core's texts (the
// explanations, the result messages) come from the core, which looks them up in the same table;
// the file error messages are the core's, in English, as on the desktop.
const PageTexts = {
  title: ['TForm1', 'Кронолис'],
  mainMenu: ['WebPage', 'Главное меню'],
  menuFile: ['TForm1', 'Файл'],
  load: ['TForm1', 'Загрузить'],
  saveTree: ['TForm1', 'Сохранить дерево…'],
  savePicture: ['TForm1', 'Сохранить рисунок…'],
  menuView: ['TForm1', 'Вид'],
  explanations: ['TForm1', 'Пояснения'],
  shapeMarks: ['TForm1', 'Метки не только цветом'],
  menuHelp: ['TForm1', 'Справка'],
  help: ['TForm1', 'Помощь'],
  about: ['TForm1', 'О программе'],

  createTree: ['TForm1', 'Создать дерево'],
  create: ['TForm1', 'Создать'],
  stepThrough: ['TForm1', 'Пройти по шагам алгоритма'],
  next: ['TForm1', 'Далее'],
  back: ['TForm1', 'Назад'],
  auto: ['TForm1', 'Авто'],
  byHand: ['TForm1', 'По шагам'],
  action: ['TForm1', 'Действие'],
  insert: ['TForm1', 'Добавить'],
  delete: ['TForm1', 'Удалить'],
  find: ['TForm1', 'Найти'],
  walk: ['TForm1', 'Инфиксный обход'],
  keyValue: ['TForm1', 'Значение элемента'],
  keyRule: ['WebPage', 'Целое число от -99 до 99: не больше двух знаков, трёх, если первый — минус.'],
  shrink: ['TForm1', 'Сжимать рисунок до размеров экрана'],
  pace: ['TForm1', 'Время между шагами'],
  picture: ['WebPage', 'Рисунок дерева'],
  pictureImage: ['WebPage', 'Дерево: посещённые узлы красные, искомый зелёный'],
  walkResult: ['TForm1', 'Результат инфиксного обхода'],

  language: ['WebPage', 'Язык'],
  russian: [null, 'Русский'], // each language's name in its own language
  english: [null, 'English'],

  explanationsWindow: ['ExplanationWindow', 'Пояснения'],
  closeExplanations: ['WebPage', 'Закрыть пояснения'],
  close: ['WebPage', 'Закрыть'],
  errorBoxTitle: [null, 'Kronolis'], // the program file's name, as the desktop's error box
  ok: [null, 'OK'], // Latin letters, as the help window's button
  helpWindow: ['TForm3', 'Помощь'],
  helpText: ['WebPage', 'Текст справки'],
  aboutWindow: ['TForm2', 'О программе'],
  okCyrillic: ['TForm2', 'ОК'], // Cyrillic letters, as the about window's button
  aboutTitle: ['TForm2', 'Кронолис '],
  aboutAuthors: ['TForm2', 'Авторы: команда Кронолиса'],
  aboutSchool: ['TForm2', '(учебная программа о деревьях поиска)'],
  aboutNotice: ['TForm2', '© 2026, команда Кронолиса'],

  savePictureTitle: ['WebPage', 'Сохранить рисунок'],
  pictureFormat: ['WebPage', 'Формат'],
  formatPng: ['WebPage', 'PNG — картинка в натуральную величину'],
  formatSvg: ['WebPage', 'SVG — рисунок, который можно увеличивать'],
  savePictureNote: ['WebPage', 'Сохраняется шаг, показанный сейчас.'],
  save: ['WebPage', 'Сохранить'],
  cancel: ['WebPage', 'Отмена'],
  treeFileName: ['WebPage', 'дерево.btf'],
  pngFileName: ['WebPage', 'рисунок.png'],
  svgFileName: ['WebPage', 'рисунок.svg'],
  pictureTooLarge: ['WebPage', 'Рисунок слишком велик для PNG: сохраните его как SVG'],
};

// The English texts by context and Russian text, from translations/kronolis_en.ts.
const EnglishTexts = JSON.parse(document.getElementById('EnglishTexts').textContent);

// The languages the page speaks, by their codes, and the help text of each.
const PageLanguages = ['ru', 'en'];
const HelpTexts = {
  ru: JSON.parse(document.getElementById('HelpText').textContent),
  en: JSON.parse(document.getElementById('HelpTextEn').textContent),
};

// The page's language now: its root element's lang.
const pageLanguage = () => (document.documentElement.lang === 'en' ? 'en' : 'ru');

// The text of the key in the page's language; the Russian one when it has no English.
function pageText(key) {
  const [context, russian] = PageTexts[key];
  if (pageLanguage() !== 'en' || context === null) return russian;
  const english = EnglishTexts[context]?.[russian];
  return typeof english === 'string' ? english : russian;
}
