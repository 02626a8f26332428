// The page's own texts, in one table by language; the core's texts (the explanations, the
// result messages) come translated from the core. Another language is one more table here with
// the same keys. The file error messages are the core's, in English, as on the desktop.
const PageTexts = {
  ru: {
    title: 'Кронолис',
    mainMenu: 'Главное меню',
    menuFile: 'Файл',
    load: 'Загрузить',
    saveTree: 'Сохранить дерево…',
    savePicture: 'Сохранить рисунок…',
    menuView: 'Вид',
    explanations: 'Пояснения',
    shapeMarks: 'Метки не только цветом',
    menuHelp: 'Справка',
    help: 'Помощь',
    about: 'О программе',

    createTree: 'Создать дерево',
    create: 'Создать',
    stepThrough: 'Пройти по шагам алгоритма',
    next: 'Далее',
    back: 'Назад',
    auto: 'Авто',
    byHand: 'По шагам',
    action: 'Действие',
    insert: 'Добавить',
    delete: 'Удалить',
    find: 'Найти',
    walk: 'Инфиксный обход',
    keyValue: 'Значение элемента',
    keyRule: 'Целое число от -99 до 99: не больше двух знаков, трёх, если первый — минус.',
    shrink: 'Сжимать рисунок до размеров экрана',
    pace: 'Время между шагами',
    picture: 'Рисунок дерева',
    pictureImage: 'Дерево: посещённые узлы красные, искомый зелёный',
    walkResult: 'Результат инфиксного обхода',

    closeExplanations: 'Закрыть пояснения',
    close: 'Закрыть',
    errorBoxTitle: 'Kronolis',
    ok: 'OK', // Latin letters, as the help window's button
    okCyrillic: 'ОК', // Cyrillic letters, as the about window's button
    helpText: 'Текст справки',
    aboutTitle: 'Кронолис ',
    aboutAuthors: 'Авторы: команда Кронолиса',
    aboutSchool: '(учебная программа о деревьях поиска)',
    aboutNotice: '© 2026, команда Кронолиса',

    savePictureTitle: 'Сохранить рисунок',
    pictureFormat: 'Формат',
    formatPng: 'PNG — картинка в натуральную величину',
    formatSvg: 'SVG — рисунок, который можно увеличивать',
    savePictureNote: 'Сохраняется шаг, показанный сейчас.',
    save: 'Сохранить',
    cancel: 'Отмена',
    treeFileName: 'дерево.btf',
    pngFileName: 'рисунок.png',
    svgFileName: 'рисунок.svg',
    pictureTooLarge: 'Рисунок слишком велик для PNG: сохраните его как SVG',
  },
};

// The text of the key in the page's language.
function pageText(key) {
  const texts = PageTexts[document.documentElement.lang] || PageTexts.ru;
  return key in texts ? texts[key] : PageTexts.ru[key];
}
