// The page's texts. Russian is the page's own language: each text is kept as the desktop keeps
// it, [context, Russian text], and its English is looked up in the table built from
// translations/kronolis_en.ts, the desktop's translations. Where the page shows what the main
// window shows, it has the window's context and text (TForm1, TForm2, TForm3,
// ExplanationWindow), so both front ends say the same; the page's own texts have the context
// WebPage there. A text without a context is the same in both languages. The core's texts (the
// explanations, the result messages) come from the core, which looks them up in the same table;
// the file error messages are the core's, in English, as on the desktop.
// Marks a text as one to translate where it stands, so that Qt's lupdate, run over this file
// with the desktop's sources, keeps its entry in translations/kronolis_en.ts.
function QT_TRANSLATE_NOOP(context, text) {
  return [context, text];
}

const PageTexts = {
  title: QT_TRANSLATE_NOOP('TForm1', 'Кронолис'),
  mainMenu: QT_TRANSLATE_NOOP('WebPage', 'Главное меню'),
  menuFile: QT_TRANSLATE_NOOP('TForm1', 'Файл'),
  load: QT_TRANSLATE_NOOP('TForm1', 'Загрузить'),
  saveTree: QT_TRANSLATE_NOOP('TForm1', 'Сохранить дерево…'),
  savePicture: QT_TRANSLATE_NOOP('TForm1', 'Сохранить рисунок…'),
  fromList: QT_TRANSLATE_NOOP('TForm1', 'Создать из списка…'),
  randomTree: QT_TRANSLATE_NOOP('TForm1', 'Случайное дерево…'),
  lessonLink: QT_TRANSLATE_NOOP('TForm1', 'Ссылка на урок'),
  lessonLinkHere: QT_TRANSLATE_NOOP('TForm1', 'Ссылка на этот шаг'),
  saveLessonPage: QT_TRANSLATE_NOOP('TForm1', 'Сохранить урок как страницу…'),
  handout: QT_TRANSLATE_NOOP('TForm1', 'Раздаточный материал…'),
  menuEdit: QT_TRANSLATE_NOOP('TForm1', 'Правка'),
  undo: QT_TRANSLATE_NOOP('TForm1', 'Отменить'),
  redo: QT_TRANSLATE_NOOP('TForm1', 'Повторить'),
  menuView: QT_TRANSLATE_NOOP('TForm1', 'Вид'),
  explanations: QT_TRANSLATE_NOOP('TForm1', 'Пояснения'),
  shapeMarks: QT_TRANSLATE_NOOP('TForm1', 'Метки не только цветом'),
  subtreeBounds: QT_TRANSLATE_NOOP('TForm1', 'Границы поддеревьев'),
  smoothTransitions: QT_TRANSLATE_NOOP('TForm1', 'Плавные переходы'),
  deleteByPredecessor: QT_TRANSLATE_NOOP('TForm1', 'Удалять с заменой на предшественника'),
  deleteBySuccessor: QT_TRANSLATE_NOOP('TForm1', 'Удалять с заменой на преемника'),
  menuMode: QT_TRANSLATE_NOOP('TForm1', 'Режим'),
  practice: QT_TRANSLATE_NOOP('TForm1', 'Тренировка'),
  exercises: QT_TRANSLATE_NOOP('TForm1', 'Задания…'),
  menuHelp: QT_TRANSLATE_NOOP('TForm1', 'Справка'),
  help: QT_TRANSLATE_NOOP('TForm1', 'Помощь'),
  about: QT_TRANSLATE_NOOP('TForm1', 'О программе'),

  createTree: QT_TRANSLATE_NOOP('TForm1', 'Создать дерево'),
  create: QT_TRANSLATE_NOOP('TForm1', 'Создать'),
  stepThrough: QT_TRANSLATE_NOOP('TForm1', 'Пройти по шагам алгоритма'),
  next: QT_TRANSLATE_NOOP('TForm1', 'Далее'),
  back: QT_TRANSLATE_NOOP('TForm1', 'Назад'),
  auto: QT_TRANSLATE_NOOP('TForm1', 'Авто'),
  byHand: QT_TRANSLATE_NOOP('TForm1', 'По шагам'),
  action: QT_TRANSLATE_NOOP('TForm1', 'Действие'),
  keyValue: QT_TRANSLATE_NOOP('TForm1', 'Значение элемента'),
  keyRule: QT_TRANSLATE_NOOP('WebPage', 'Целое число от -99 до 99: не больше двух знаков, трёх, если первый — минус.'),
  shrink: QT_TRANSLATE_NOOP('TForm1', 'Сжимать рисунок до размеров экрана'),
  pace: QT_TRANSLATE_NOOP('TForm1', 'Время между шагами'),
  picture: QT_TRANSLATE_NOOP('WebPage', 'Рисунок дерева'),
  // A phone's one row of the controls that make the tree and choose the action, opened on demand.
  treeAndAction: QT_TRANSLATE_NOOP('WebPage', 'Дерево и действие'),
  presentation: QT_TRANSLATE_NOOP('WebPage', 'Показ на весь экран'),
  leavePresentation: QT_TRANSLATE_NOOP('WebPage', 'Выйти из показа (Esc)'),

  language: QT_TRANSLATE_NOOP('WebPage', 'Язык'),
  russian: [null, 'Русский'], // each language's name in its own language
  english: [null, 'English'],

  explanationsWindow: QT_TRANSLATE_NOOP('ExplanationWindow', 'Пояснения'),
  explanationsOf: QT_TRANSLATE_NOOP('ExplanationWindow', 'Пояснения — %1'),
  closeExplanations: QT_TRANSLATE_NOOP('WebPage', 'Закрыть пояснения'),
  close: QT_TRANSLATE_NOOP('WebPage', 'Закрыть'),
  errorBoxTitle: [null, 'Kronolis'], // the program file's name, as the desktop's error box
  ok: [null, 'OK'], // Latin letters, as the help window's button
  helpWindow: QT_TRANSLATE_NOOP('TForm3', 'Помощь'),
  helpText: QT_TRANSLATE_NOOP('WebPage', 'Текст справки'),
  aboutWindow: QT_TRANSLATE_NOOP('TForm2', 'О программе'),
  okCyrillic: QT_TRANSLATE_NOOP('TForm2', 'ОК'), // Cyrillic letters, as the about window's button
  aboutTitle: QT_TRANSLATE_NOOP('TForm2', 'Кронолис '),
  aboutAuthors: QT_TRANSLATE_NOOP('TForm2', 'Авторы: команда Кронолиса'),
  aboutSchool: QT_TRANSLATE_NOOP('TForm2', '(учебная программа о деревьях поиска)'),
  aboutNotice: QT_TRANSLATE_NOOP('TForm2', '© 2026, команда Кронолиса'),

  // The desktop's text with a count, which lupdate keeps from there: marked here, it would lose
  // its forms for one key and for more.
  treeNotSaved: ['TForm1', 'Дерево не сохранено: файлы деревьев хранят ключи от %2 до %3, а в нём есть %1. Удалите этот ключ и сохраните снова'],
  and: QT_TRANSLATE_NOOP('TForm1', ' и '),
  savePictureTitle: QT_TRANSLATE_NOOP('WebPage', 'Сохранить рисунок'),
  pictureFormat: QT_TRANSLATE_NOOP('WebPage', 'Формат'),
  formatPng: QT_TRANSLATE_NOOP('WebPage', 'PNG — картинка в натуральную величину'),
  formatSvg: QT_TRANSLATE_NOOP('WebPage', 'SVG — рисунок, который можно увеличивать'),
  savePictureNote: QT_TRANSLATE_NOOP('WebPage', 'Сохраняется шаг, показанный сейчас.'),
  save: QT_TRANSLATE_NOOP('WebPage', 'Сохранить'),
  cancel: QT_TRANSLATE_NOOP('WebPage', 'Отмена'),
  treeFileName: QT_TRANSLATE_NOOP('WebPage', 'дерево.btf'),
  pngFileName: QT_TRANSLATE_NOOP('WebPage', 'рисунок.png'),
  svgFileName: QT_TRANSLATE_NOOP('WebPage', 'рисунок.svg'),
  pictureTooLarge: QT_TRANSLATE_NOOP('WebPage', 'Рисунок слишком велик для PNG: сохраните его как SVG'),

  fromListTitle: QT_TRANSLATE_NOOP('TreeFromListDialog', 'Создать из списка'),
  fromListPrompt: QT_TRANSLATE_NOOP('TreeFromListDialog', 'Ключи в порядке вставки, через пробел, запятую или с новой строки:'),
  // %1…%2: the keys a tree file holds.
  fromListRule: QT_TRANSLATE_NOOP('WebPage', 'Как в файле дерева: числа вне %1…%2 и повторы в дерево не входят. Ctrl+Enter — «Создать».'),
  createButton: QT_TRANSLATE_NOOP('TreeFromListDialog', 'Создать'),
  randomTreeTitle: QT_TRANSLATE_NOOP('RandomTreeDialog', 'Случайное дерево'),
  // %1: the most keys, the greatest seed, the most tasks, as the core has them.
  keyCount: QT_TRANSLATE_NOOP('RandomTreeDialog', 'Число ключей (1–%1):'),
  seriesSeed: QT_TRANSLATE_NOOP('SeriesDialog', 'Зерно (0–%1):'),
  shape: QT_TRANSLATE_NOOP('RandomTreeDialog', 'Форма:'),
  seed: QT_TRANSLATE_NOOP('RandomTreeDialog', 'Зерно:'),
  freshSeed: QT_TRANSLATE_NOOP('RandomTreeDialog', 'Новое зерно'),
  exercisesTitle: QT_TRANSLATE_NOOP('WebPage', 'Задания'),
  exercisesNote: QT_TRANSLATE_NOOP('WebPage', 'Десять заданий: в каждом случайное дерево, действие и ключ. Одно и то же зерно даёт одну и ту же серию, так что её можно дать всему классу.'),
  startSeries: QT_TRANSLATE_NOOP('WebPage', 'Начать'),
  practiceKeys: QT_TRANSLATE_NOOP('WebPage', 'Ответьте, нажав на узел или пустое место; с клавиатуры — стрелки и Enter, а набранный ключ переходит к своему узлу.'),
  handoutTitle: QT_TRANSLATE_NOOP('HandoutDialog', 'Раздаточный материал'),
  // %1–%2: the fewest and most steps a page, as the core has them.
  stepsPerPage: QT_TRANSLATE_NOOP('HandoutDialog', 'Шагов на странице (%1–%2):'),
  orientation: QT_TRANSLATE_NOOP('HandoutDialog', 'Страницы A4:'),
  portrait: QT_TRANSLATE_NOOP('HandoutDialog', 'Книжная'),
  landscape: QT_TRANSLATE_NOOP('HandoutDialog', 'Альбомная'),
  handoutKind: QT_TRANSLATE_NOOP('HandoutDialog', 'Что печатать:'),
  kindHandout: QT_TRANSLATE_NOOP('HandoutDialog', 'Раздаточный материал: рисунки с отметками и пояснениями'),
  kindWorksheet: QT_TRANSLATE_NOOP('HandoutDialog', 'Рабочий лист: отметки и пояснения пишет ученик, ответы на последних страницах'),
  pagePicture: QT_TRANSLATE_NOOP('HandoutDialog', 'Страница'),
  handoutNote: QT_TRANSLATE_NOOP('WebPage', 'В окне печати можно выбрать «Сохранить как PDF».'),
  print: QT_TRANSLATE_NOOP('WebPage', 'Печать'),
  lessonLinkTitle: QT_TRANSLATE_NOOP('WebPage', 'Ссылка на урок'),
  copyLinkPrompt: QT_TRANSLATE_NOOP('WebPage', 'Браузер не дал скопировать ссылку: скопируйте её отсюда (Ctrl+C).'),
  readingList: QT_TRANSLATE_NOOP('WebPage', 'Список читается…'),
  saveCourse: QT_TRANSLATE_NOOP('TForm1', 'Сохранить задания для курса…'),
  courseTitle: QT_TRANSLATE_NOOP('CourseDialog', 'Задания для курса'),
  courseNote: QT_TRANSLATE_NOOP('CourseDialog', 'Пакет SCORM 1.2: курс (Moodle и другие) ставит его как элемент и записывает оценку в журнал.'),
  courseTasks: QT_TRANSLATE_NOOP('CourseDialog', 'Заданий (1–%1):'),
  coursePassMark: QT_TRANSLATE_NOOP('WebPage', 'Зачёт от, % верных ответов:'),
  courseSave: QT_TRANSLATE_NOOP('CourseDialog', 'Сохранить…'),
  courseItemTitle: QT_TRANSLATE_NOOP('TForm1', 'Кронолис: задания по деревьям поиска (серия %1, заданий: %2)'),
  courseFileName: QT_TRANSLATE_NOOP('TForm1', 'задания-%1.zip'),
  loadingFile: QT_TRANSLATE_NOOP('WebPage', 'Загружается файл «%1»…'),
  loadAbandoned: QT_TRANSLATE_NOOP('WebPage', 'Файл «%1» не загружен: дерево изменилось, пока файл читался. Загрузите его снова, если он нужен.'),
  stillLoading: QT_TRANSLATE_NOOP('WebPage', 'Файл «%1» ещё загружается: другой файл можно загрузить, когда он загрузится.'),
  filesIgnored: QT_TRANSLATE_NOOP('WebPage', 'Перетащено несколько файлов: загружается только первый, «%1», остальные пропущены.'),
};

// The languages the page speaks, by their codes.
const PageLanguages = ['ru', 'en'];

// The English texts by context and Russian text, from translations/kronolis_en.ts, and the
// help text of each language: embedded compressed (#Texts), there once TextsStarted resolves,
// which the page waits for, with the core, before it shows anything.
let EnglishTexts = {};
let HelpTexts = { ru: '', en: '' };
const TextsStarted = inflated('Texts', 'application/json')
  .then((read) => read.json())
  .then((texts) => {
    EnglishTexts = texts.english;
    HelpTexts = texts.help;
  });

// The page's language now: its root element's lang.
const pageLanguage = () => (document.documentElement.lang === 'en' ? 'en' : 'ru');

// The text of the key in the page's language; the Russian one when it has no English. A text
// that names a number of things has two English forms, for one and for more: `count` chooses.
function pageText(key, count = 1) {
  const [context, russian] = PageTexts[key];
  if (pageLanguage() !== 'en' || context === null) return russian;
  let english = EnglishTexts[context]?.[russian];
  if (Array.isArray(english)) english = english[count === 1 ? 0 : 1];
  return typeof english === 'string' ? english : russian;
}
