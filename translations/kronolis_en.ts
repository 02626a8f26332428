<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>CourseDialog</name>
    <message>
        <source>Задания для курса</source>
        <translation>Exercises for a course</translation>
    </message>
    <message>
        <source>Пакет SCORM 1.2: курс (Moodle и другие) ставит его как элемент и записывает оценку в журнал.</source>
        <translation>A SCORM 1.2 package: a course site (Moodle and others) adds it as an activity and records the score in its gradebook.</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Зерно (0–%1):</source>
        <translation>Seed (0–%1):</translation>
    </message>
    <message>
        <source>Заданий (1–%1):</source>
        <translation>Exercises (1–%1):</translation>
    </message>
    <message>
        <source>Зачёт от (доля верных ответов):</source>
        <translation>Pass mark (share of right answers):</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CoursePackage</name>
    <message>
        <source>Это не страница Кронолиса: в ней нет места для заданий</source>
        <translation>This is not a Kronolis page: it has no place for exercises</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>Добавить(ссылка, ключ):</source>
        <translation>Insert(link, key):</translation>
    </message>
    <message>
        <source>  иначе если ключ = ключу узла: такой ключ уже есть, стоп</source>
        <translation>  else if key = node&apos;s key: the key is there already, stop</translation>
    </message>
    <message>
        <source>  иначе если ключ &lt; ключа узла: Добавить(левая ссылка, ключ)</source>
        <translation>  else if key &lt; node&apos;s key: Insert(left link, key)</translation>
    </message>
    <message>
        <source>  иначе: Добавить(правая ссылка, ключ)</source>
        <translation>  else: Insert(right link, key)</translation>
    </message>
    <message>
        <source>Удалить(ссылка, ключ):</source>
        <translation>Delete(link, key):</translation>
    </message>
    <message>
        <source>  если ссылка пуста: ключа нет, стоп</source>
        <translation>  if the link is empty: no such key, stop</translation>
    </message>
    <message>
        <source>  иначе если ключ &lt; ключа узла: Удалить(левая ссылка, ключ)</source>
        <translation>  else if key &lt; node&apos;s key: Delete(left link, key)</translation>
    </message>
    <message>
        <source>  иначе если ключ &gt; ключа узла: Удалить(правая ссылка, ключ)</source>
        <translation>  else if key &gt; node&apos;s key: Delete(right link, key)</translation>
    </message>
    <message>
        <source>  иначе узел найден:</source>
        <translation>  else the node is found:</translation>
    </message>
    <message>
        <source>    если нет правого потомка: ссылка := левый потомок</source>
        <translation>    if no right child: link := left child</translation>
    </message>
    <message>
        <source>    иначе если нет левого потомка: ссылка := правый потомок</source>
        <translation>    else if no left child: link := right child</translation>
    </message>
    <message>
        <source>Найти(узел, ключ):</source>
        <translation>Find(node, key):</translation>
    </message>
    <message>
        <source>  если узел пуст: ключа нет, стоп</source>
        <translation>  if the node is empty: no such key, stop</translation>
    </message>
    <message>
        <source>  иначе если ключ &lt; ключа узла: Найти(левый потомок, ключ)</source>
        <translation>  else if key &lt; node&apos;s key: Find(left child, key)</translation>
    </message>
    <message>
        <source>  иначе: Найти(правый потомок, ключ)</source>
        <translation>  else: Find(right child, key)</translation>
    </message>
    <message>
        <source>Обход(узел):</source>
        <translation>Walk(node):</translation>
    </message>
    <message>
        <source>  если узел пуст: вернуться</source>
        <translation>  if the node is empty: return</translation>
    </message>
    <message>
        <source>  Обход(левый потомок)</source>
        <translation>  Walk(left child)</translation>
    </message>
    <message>
        <source>  Обход(правый потомок)</source>
        <translation>  Walk(right child)</translation>
    </message>
    <message>
        <source>Дерево перед началом операции: ни один узел ещё не рассмотрен</source>
        <translation>The tree before the operation: no node looked at yet</translation>
    </message>
    <message>
        <source>Ищем %1: %1 = %2, ключ найден</source>
        <translation>Find %1: %1 = %2, the key is found</translation>
    </message>
    <message>
        <source>Дерево пусто: новый узел %1 становится корнем</source>
        <translation>The tree is empty: the new node %1 becomes the root</translation>
    </message>
    <message>
        <source>Ключ %1 добавлен в дерево</source>
        <translation>Key %1 is inserted into the tree</translation>
    </message>
    <message>
        <source>Ключ %1 удалён из дерева</source>
        <translation>Key %1 is deleted from the tree</translation>
    </message>
    <message>
        <source>Ключ %1 найден, сравнений: %2</source>
        <translation>Key %1 found, comparisons: %2</translation>
    </message>
    <message>
        <source>Дерево пусто: обходить нечего</source>
        <translation>The tree is empty: there is nothing to walk</translation>
    </message>
    <message>
        <source>Обход закончен: ключи выписаны по возрастанию</source>
        <translation>The walk is over: the keys are listed in ascending order</translation>
    </message>
    <message>
        <source>Выберите действие: добавить, удалить или найти ключ, или обойти дерево</source>
        <translation>Choose an action: insert, delete or find a key, or walk the tree</translation>
    </message>
    <message>
        <source>Создайте пустое дерево или загрузите дерево из файла</source>
        <translation>Make an empty tree, or load a tree from a file</translation>
    </message>
    <message>
        <source>Введите ключ и нажмите «Далее»: операция начнётся с корня</source>
        <translation>Type a key and press “Next”: the operation starts at the root</translation>
    </message>
    <message>
        <source>Ключ изменён: операция начнётся заново с «Далее»</source>
        <translation>The key has changed: the operation starts afresh with “Next”</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Сравнений ключей: %1</source>
        <translation>Key comparisons: %1</translation>
    </message>
    <message>
        <source>Дерево перед началом операции пусто</source>
        <translation>The tree before the operation is empty</translation>
    </message>
    <message>
        <source>(%1; %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>Поддерево узла %1: ключи из интервала %2</source>
        <translation>Subtree of node %1: keys in the interval %2</translation>
    </message>
    <message>
        <source>Пустое дерево: ключи из интервала %2</source>
        <translation>Empty tree: keys in the interval %2</translation>
    </message>
    <message>
        <source>Пустое левое поддерево узла %3: ключи из интервала %2</source>
        <translation>Empty left subtree of node %3: keys in the interval %2</translation>
    </message>
    <message>
        <source>Пустое правое поддерево узла %3: ключи из интервала %2</source>
        <translation>Empty right subtree of node %3: keys in the interval %2</translation>
    </message>
    <message>
        <source>    иначе (два потомка): P := левый потомок узла</source>
        <translation>    else (two children): P := the node&apos;s left child</translation>
    </message>
    <message>
        <source>      пока у P есть правый потомок: P := правый потомок P</source>
        <translation>      while P has a right child: P := P&apos;s right child</translation>
    </message>
    <message>
        <source>      ключ узла := ключ P; ссылка на P := левый потомок P</source>
        <translation>      node&apos;s key := P&apos;s key; link to P := P&apos;s left child</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 &lt; %2, значит, %1 может быть только в левом поддереве узла %2; переходим в него</source>
        <translation>Delete %1: %1 &lt; %2, so %1 can only be in the left subtree of node %2: go left</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 &gt; %2, значит, %1 может быть только в правом поддереве узла %2; переходим в него</source>
        <translation>Delete %1: %1 &gt; %2, so %1 can only be in the right subtree of node %2: go right</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 &lt; %2, значит, %1 может быть только в левом поддереве узла %2, а оно пусто: ключа %1 в дереве нет, удалять нечего</source>
        <translation>Delete %1: %1 &lt; %2, so %1 can only be in the left subtree of node %2, which is empty: %1 is not in the tree, and nothing is deleted</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 &gt; %2, значит, %1 может быть только в правом поддереве узла %2, а оно пусто: ключа %1 в дереве нет, удалять нечего</source>
        <translation>Delete %1: %1 &gt; %2, so %1 can only be in the right subtree of node %2, which is empty: %1 is not in the tree, and nothing is deleted</translation>
    </message>
    <message>
        <source>Дерево пусто: ключа %1 в нём нет, удалять нечего</source>
        <translation>The tree is empty: %1 is not in it, and nothing is deleted</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 = %2, узел найден; это лист, потомков у него нет</source>
        <translation>Delete %1: %1 = %2, the node is found; it is a leaf, with no children</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 = %2, узел найден; у него только левый потомок, %3</source>
        <translation>Delete %1: %1 = %2, the node is found; it has only a left child, %3</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 = %2, узел найден; у него только правый потомок, %3</source>
        <translation>Delete %1: %1 = %2, the node is found; it has only a right child, %3</translation>
    </message>
    <message>
        <source>Начинаем с левого потомка узла %1: P = %2. У узла %2 есть правый потомок %3, его ключ больше: переходим к нему</source>
        <translation>Start at the left child of node %1: P = %2. Node %2 has a right child, %3, with a larger key: go right</translation>
    </message>
    <message>
        <source>У узла %2 есть правый потомок %3, его ключ больше: переходим к нему</source>
        <translation>Node %2 has a right child, %3, with a larger key: go right</translation>
    </message>
    <message>
        <source>Лист %1 удалён: ссылка узла %5 на него теперь пуста</source>
        <translation>Leaf %1 is removed: the link to it from node %5 is now empty</translation>
    </message>
    <message>
        <source>Узел %1, единственный в дереве, удалён: дерево теперь пусто</source>
        <translation>Node %1, the only node, is removed: the tree is now empty</translation>
    </message>
    <message>
        <source>Узел %1 удалён: его место занял левый потомок %3</source>
        <translation>Node %1 is removed: its left child %3 takes its place</translation>
    </message>
    <message>
        <source>Узел %1 удалён: его место занял правый потомок %3</source>
        <translation>Node %1 is removed: its right child %3 takes its place</translation>
    </message>
    <message>
        <source>Ключ %3 перенесён в узел, где был %1, а прежний узел %3, лист, удалён</source>
        <translation>Key %3 moves into the node that held %1, and the old node %3, a leaf, is removed</translation>
    </message>
    <message>
        <source>Ключ %3 перенесён в узел, где был %1. Прежний узел %3 удалён, а его левый потомок %4 стал правым потомком узла %5</source>
        <translation>Key %3 moves into the node that held %1. The old node %3 is removed, and its left child %4 becomes the right child of node %5</translation>
    </message>
    <message>
        <source>Ключ %3 перенесён в узел, где был %1. Прежний узел %3 удалён, а его левый потомок %4 стал левым потомком этого узла</source>
        <translation>Key %3 moves into the node that held %1. The old node %3 is removed, and its left child %4 becomes the left child of that node</translation>
    </message>
    <message>
        <source>Ищем %1: %1 &lt; %2, значит, %1 может быть только в левом поддереве узла %2; переходим в него</source>
        <translation>Find %1: %1 &lt; %2, so %1 can only be in the left subtree of node %2: go left</translation>
    </message>
    <message>
        <source>Ищем %1: %1 &gt; %2, значит, %1 может быть только в правом поддереве узла %2; переходим в него</source>
        <translation>Find %1: %1 &gt; %2, so %1 can only be in the right subtree of node %2: go right</translation>
    </message>
    <message>
        <source>  иначе если ключ = ключу узла: ключ найден, стоп</source>
        <translation>  else if key = node&apos;s key: the key is found, stop</translation>
    </message>
    <message>
        <source>Поиск окончен на узле %2: спускаться дальше не нужно</source>
        <translation>The search stops at node %2: there is no need to go further down</translation>
    </message>
    <message>
        <source>Левое поддерево узла %3 пусто: ключа %1 в дереве нет, поиск окончен</source>
        <translation>The left subtree of node %3 is empty: %1 is not in the tree, and the search stops</translation>
    </message>
    <message>
        <source>Правое поддерево узла %3 пусто: ключа %1 в дереве нет, поиск окончен</source>
        <translation>The right subtree of node %3 is empty: %1 is not in the tree, and the search stops</translation>
    </message>
    <message>
        <source>Дерево пусто: ключа %1 в нём нет, поиск окончен</source>
        <translation>The tree is empty: %1 is not in it, and the search stops</translation>
    </message>
    <message>
        <source>  посетить узел: дописать его ключ в строку обхода</source>
        <translation>  visit the node: add its key to the walk</translation>
    </message>
    <message>
        <source>У узла %2 нет левого поддерева: посещаем узел %2 и дописываем его ключ в строку обхода</source>
        <translation>Node %2 has no left subtree: visit node %2 and add its key to the walk</translation>
    </message>
    <message>
        <source>Левое поддерево узла %2 обойдено: посещаем узел %2 и дописываем его ключ в строку обхода</source>
        <translation>The left subtree of node %2 is done: visit node %2 and add its key to the walk</translation>
    </message>
    <message>
        <source>Корень пуст: Обход(корень) сразу возвращается</source>
        <translation>The root is empty: Walk(root) returns at once</translation>
    </message>
    <message>
        <source>Нажмите «Далее»: обход начнётся с корня и спустится по левым потомкам к узлу без левого поддерева</source>
        <translation>Press “Next”: the walk starts at the root and goes down the left children to a node with no left subtree</translation>
    </message>
    <message>
        <source>  если ссылка пуста: ссылка := новый узел с ключом, стоп</source>
        <translation>  if the link is empty: link := new node(key), stop</translation>
    </message>
    <message>
        <source>Добавляем %1: %1 = %2, такой ключ в дереве уже есть, новый узел не добавляется</source>
        <translation>Insert %1: %1 = %2, the key is already in the tree, so no node is added</translation>
    </message>
    <message>
        <source>Левое поддерево узла %3 пусто: новый узел %1 становится левым потомком узла %3</source>
        <translation>The left subtree of node %3 is empty: the new node %1 is attached as the left child of %3</translation>
    </message>
    <message>
        <source>Правое поддерево узла %3 пусто: новый узел %1 становится правым потомком узла %3</source>
        <translation>The right subtree of node %3 is empty: the new node %1 is attached as the right child of %3</translation>
    </message>
    <message>
        <source>Очередь пуста</source>
        <translation>The queue is empty</translation>
    </message>
    <message>
        <source>Очередь: %1</source>
        <translation>Queue: %1</translation>
    </message>
    <message>
        <source>    иначе (два потомка): S := правый потомок узла</source>
        <translation>    else (two children): S := the node&apos;s right child</translation>
    </message>
    <message>
        <source>      пока у S есть левый потомок: S := левый потомок S</source>
        <translation>      while S has a left child: S := S&apos;s left child</translation>
    </message>
    <message>
        <source>      ключ узла := ключ S; ссылка на S := правый потомок S</source>
        <translation>      node&apos;s key := S&apos;s key; link to S := S&apos;s right child</translation>
    </message>
    <message>
        <source>Начинаем с правого потомка узла %1: S = %2. У узла %2 есть левый потомок %3, его ключ меньше: переходим к нему</source>
        <translation>Start at the right child of node %1: S = %2. Node %2 has a left child, %3, with a smaller key: go left</translation>
    </message>
    <message>
        <source>У узла %2 есть левый потомок %3, его ключ меньше: переходим к нему</source>
        <translation>Node %2 has a left child, %3, with a smaller key: go left</translation>
    </message>
    <message>
        <source>Ключ %3 перенесён в узел, где был %1. Прежний узел %3 удалён, а его правый потомок %4 стал левым потомком узла %5</source>
        <translation>Key %3 moves into the node that held %1. The old node %3 is removed, and its right child %4 becomes the left child of node %5</translation>
    </message>
    <message>
        <source>Ключ %3 перенесён в узел, где был %1. Прежний узел %3 удалён, а его правый потомок %4 стал правым потомком этого узла</source>
        <translation>Key %3 moves into the node that held %1. The old node %3 is removed, and its right child %4 becomes the right child of that node</translation>
    </message>
    <message>
        <source>ОбходВШирину(корень):</source>
        <translation>LevelOrder(root):</translation>
    </message>
    <message>
        <source>  если корень пуст: вернуться</source>
        <translation>  if the root is empty: return</translation>
    </message>
    <message>
        <source>  очередь := [корень]</source>
        <translation>  queue := [root]</translation>
    </message>
    <message>
        <source>  пока очередь не пуста:</source>
        <translation>  while the queue is not empty:</translation>
    </message>
    <message>
        <source>    узел := взять первый узел из очереди</source>
        <translation>    node := take the first node off the queue</translation>
    </message>
    <message>
        <source>    посетить узел: дописать его ключ в строку обхода</source>
        <translation>    visit the node: add its key to the walk</translation>
    </message>
    <message>
        <source>    в очередь: левый и правый потомки, если они есть</source>
        <translation>    queue its left child, then its right one, if it has them</translation>
    </message>
    <message>
        <source>Берём из очереди узел %2, посещаем его и дописываем его ключ в строку обхода; потомков у него нет, в очередь никто не встаёт</source>
        <translation>Take node %2 off the queue, visit it and add its key to the walk; it has no children, so nothing joins the queue</translation>
    </message>
    <message>
        <source>Берём из очереди узел %2, посещаем его и дописываем его ключ в строку обхода; его левый потомок %3 встаёт в конец очереди</source>
        <translation>Take node %2 off the queue, visit it and add its key to the walk; its left child %3 joins the back of the queue</translation>
    </message>
    <message>
        <source>Берём из очереди узел %2, посещаем его и дописываем его ключ в строку обхода; его правый потомок %4 встаёт в конец очереди</source>
        <translation>Take node %2 off the queue, visit it and add its key to the walk; its right child %4 joins the back of the queue</translation>
    </message>
    <message>
        <source>Берём из очереди узел %2, посещаем его и дописываем его ключ в строку обхода; его потомки %3 и %4 встают в конец очереди</source>
        <translation>Take node %2 off the queue, visit it and add its key to the walk; its children %3 and %4 join the back of the queue</translation>
    </message>
    <message>
        <source>Корень пуст: ОбходВШирину(корень) сразу возвращается</source>
        <translation>The root is empty: LevelOrder(root) returns at once</translation>
    </message>
    <message>
        <source>Обход закончен: ключи выписаны по уровням, каждый уровень слева направо</source>
        <translation>The walk is over: the keys are listed level by level, each level from left to right</translation>
    </message>
    <message>
        <source>Максимум(узел):</source>
        <translation>Maximum(node):</translation>
    </message>
    <message>
        <source>  если узел пуст: максимума нет, стоп</source>
        <translation>  if the node is empty: no maximum, stop</translation>
    </message>
    <message>
        <source>  пока у узла есть правый потомок: узел := правый потомок</source>
        <translation>  while the node has a right child: node := right child</translation>
    </message>
    <message>
        <source>  ответ: ключ узла</source>
        <translation>  answer: the node&apos;s key</translation>
    </message>
    <message>
        <source>Дерево пусто: максимума в нём нет</source>
        <translation>The tree is empty: it has no maximum</translation>
    </message>
    <message>
        <source>Максимум дерева: %3</source>
        <translation>The maximum of the tree is %3</translation>
    </message>
    <message>
        <source>Нажмите «Далее»: поиск начнётся с корня и пойдёт по правым потомкам</source>
        <translation>Press “Next”: the search starts at the root and follows the right children</translation>
    </message>
    <message>
        <source>Минимум(узел):</source>
        <translation>Minimum(node):</translation>
    </message>
    <message>
        <source>  если узел пуст: минимума нет, стоп</source>
        <translation>  if the node is empty: no minimum, stop</translation>
    </message>
    <message>
        <source>  пока у узла есть левый потомок: узел := левый потомок</source>
        <translation>  while the node has a left child: node := left child</translation>
    </message>
    <message>
        <source>Дерево пусто: минимума в нём нет</source>
        <translation>The tree is empty: it has no minimum</translation>
    </message>
    <message>
        <source>Минимум дерева: %3</source>
        <translation>The minimum of the tree is %3</translation>
    </message>
    <message>
        <source>Нажмите «Далее»: поиск начнётся с корня и пойдёт по левым потомкам</source>
        <translation>Press “Next”: the search starts at the root and follows the left children</translation>
    </message>
    <message>
        <source>ОбратныйОбход(узел):</source>
        <translation>PostOrder(node):</translation>
    </message>
    <message>
        <source>  ОбратныйОбход(левый потомок)</source>
        <translation>  PostOrder(left child)</translation>
    </message>
    <message>
        <source>  ОбратныйОбход(правый потомок)</source>
        <translation>  PostOrder(right child)</translation>
    </message>
    <message>
        <source>У узла %2 нет поддеревьев: посещаем узел %2 и дописываем его ключ в строку обхода</source>
        <translation>Node %2 has no subtrees: visit node %2 and add its key to the walk</translation>
    </message>
    <message>
        <source>Оба поддерева узла %2 обойдены: посещаем узел %2 и дописываем его ключ в строку обхода</source>
        <translation>Both subtrees of node %2 are done: visit node %2 and add its key to the walk</translation>
    </message>
    <message>
        <source>Левое поддерево узла %2 обойдено, правого у него нет: посещаем узел %2 и дописываем его ключ в строку обхода</source>
        <translation>The left subtree of node %2 is done, and it has no right one: visit node %2 and add its key to the walk</translation>
    </message>
    <message>
        <source>Левого поддерева у узла %2 нет, правое обойдено: посещаем узел %2 и дописываем его ключ в строку обхода</source>
        <translation>Node %2 has no left subtree, and its right one is done: visit node %2 and add its key to the walk</translation>
    </message>
    <message>
        <source>Корень пуст: ОбратныйОбход(корень) сразу возвращается</source>
        <translation>The root is empty: PostOrder(root) returns at once</translation>
    </message>
    <message>
        <source>Нажмите «Далее»: обход начнётся с корня, но посетит его последним, после обоих поддеревьев</source>
        <translation>Press “Next”: the walk starts at the root but visits it last, after both its subtrees</translation>
    </message>
    <message>
        <source>  кандидат := нет; узел := корень</source>
        <translation>  candidate := none; node := root</translation>
    </message>
    <message>
        <source>  пока узел не пуст и ключ ≠ ключу узла:</source>
        <translation>  while the node is not empty and key ≠ node&apos;s key:</translation>
    </message>
    <message>
        <source>    если ключ &gt; ключа узла:</source>
        <translation>    if key &gt; node&apos;s key:</translation>
    </message>
    <message>
        <source>      кандидат := узел; узел := правый потомок</source>
        <translation>      candidate := node; node := right child</translation>
    </message>
    <message>
        <source>    иначе: узел := левый потомок</source>
        <translation>    else: node := left child</translation>
    </message>
    <message>
        <source>  если узел не пуст и у него есть левый потомок:</source>
        <translation>  if the node is not empty and has a left child:</translation>
    </message>
    <message>
        <source>    вернуть Максимум(левый потомок)</source>
        <translation>    return Maximum(left child)</translation>
    </message>
    <message>
        <source>  вернуть кандидат (его может не быть)</source>
        <translation>  return candidate (there may be none)</translation>
    </message>
    <message>
        <source>Путь ни разу не свернул вправо, кандидата нет: ключей меньше %1 в дереве нет</source>
        <translation>The path never turned right, so there is no candidate: no key in the tree is smaller than %1</translation>
    </message>
    <message>
        <source>Дерево пусто: ключей меньше %1 в нём нет</source>
        <translation>The tree is empty: no key in it is smaller than %1</translation>
    </message>
    <message>
        <source>ПрямойОбход(узел):</source>
        <translation>PreOrder(node):</translation>
    </message>
    <message>
        <source>  ПрямойОбход(левый потомок)</source>
        <translation>  PreOrder(left child)</translation>
    </message>
    <message>
        <source>  ПрямойОбход(правый потомок)</source>
        <translation>  PreOrder(right child)</translation>
    </message>
    <message>
        <source>Обход начинается с корня: посещаем узел %2 раньше его поддеревьев и дописываем его ключ в строку обхода</source>
        <translation>The walk starts at the root: visit node %2 before its subtrees and add its key to the walk</translation>
    </message>
    <message>
        <source>Обход спускается в левое поддерево узла %3: посещаем его корень %2 раньше его поддеревьев и дописываем ключ в строку обхода</source>
        <translation>The walk goes down into the left subtree of node %3: visit its root %2 before its subtrees and add the key to the walk</translation>
    </message>
    <message>
        <source>Левое поддерево узла %3 обойдено, обход спускается в правое: посещаем его корень %2 раньше его поддеревьев и дописываем ключ в строку обхода</source>
        <translation>The left subtree of node %3 is done, so the walk goes down into the right one: visit its root %2 before its subtrees and add the key to the walk</translation>
    </message>
    <message>
        <source>Левого поддерева у узла %3 нет, обход спускается в правое: посещаем его корень %2 раньше его поддеревьев и дописываем ключ в строку обхода</source>
        <translation>Node %3 has no left subtree, so the walk goes down into the right one: visit its root %2 before its subtrees and add the key to the walk</translation>
    </message>
    <message>
        <source>Корень пуст: ПрямойОбход(корень) сразу возвращается</source>
        <translation>The root is empty: PreOrder(root) returns at once</translation>
    </message>
    <message>
        <source>Обход закончен: каждый узел выписан раньше своих поддеревьев</source>
        <translation>The walk is over: every node is listed before its subtrees</translation>
    </message>
    <message>
        <source>Нажмите «Далее»: обход начнётся с корня, его ключ будет в строке обхода первым</source>
        <translation>Press “Next”: the walk starts at the root, whose key comes first in the walk</translation>
    </message>
    <message>
        <source>    если ключ &lt; ключа узла:</source>
        <translation>    if key &lt; node&apos;s key:</translation>
    </message>
    <message>
        <source>      кандидат := узел; узел := левый потомок</source>
        <translation>      candidate := node; node := left child</translation>
    </message>
    <message>
        <source>    иначе: узел := правый потомок</source>
        <translation>    else: node := right child</translation>
    </message>
    <message>
        <source>  если узел не пуст и у него есть правый потомок:</source>
        <translation>  if the node is not empty and has a right child:</translation>
    </message>
    <message>
        <source>    вернуть Минимум(правый потомок)</source>
        <translation>    return Minimum(right child)</translation>
    </message>
    <message>
        <source>Путь ни разу не свернул влево, кандидата нет: ключей больше %1 в дереве нет</source>
        <translation>The path never turned left, so there is no candidate: no key in the tree is larger than %1</translation>
    </message>
    <message>
        <source>Дерево пусто: ключей больше %1 в нём нет</source>
        <translation>The tree is empty: no key in it is larger than %1</translation>
    </message>
    <message>
        <source>Нажмите «Далее»: сначала в очереди только корень, и обход посетит его первым</source>
        <translation>Press “Next”: at first the queue holds only the root, so the walk visits it first</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 = %2, узел найден. У него два потомка, поэтому его место займёт наибольший ключ его левого поддерева&#xa0;— предшественник %1; ищем его</source>
        <translation>Delete %1: %1 = %2, the node is found. It has two children, so its place goes to the largest key in its left subtree, the predecessor of %1: find it now</translation>
    </message>
    <message>
        <source>Начинаем с левого потомка узла %1: P = %2. Правого потомка у узла %2 нет, значит, %2&#xa0;— наибольший ключ левого поддерева, предшественник %1</source>
        <translation>Start at the left child of node %1: P = %2. Node %2 has no right child, so %2 is the largest key in the left subtree: the predecessor of %1</translation>
    </message>
    <message>
        <source>У узла %2 нет правого потомка, значит, %2&#xa0;— наибольший ключ левого поддерева узла %1, предшественник %1</source>
        <translation>Node %2 has no right child, so %2 is the largest key in the left subtree of node %1: the predecessor of %1</translation>
    </message>
    <message>
        <source>Удаляем %1: %1 = %2, узел найден. У него два потомка, поэтому его место займёт наименьший ключ его правого поддерева&#xa0;— преемник %1; ищем его</source>
        <translation>Delete %1: %1 = %2, the node is found. It has two children, so its place goes to the smallest key in its right subtree, the successor of %1: find it now</translation>
    </message>
    <message>
        <source>Начинаем с правого потомка узла %1: S = %2. Левого потомка у узла %2 нет, значит, %2&#xa0;— наименьший ключ правого поддерева, преемник %1</source>
        <translation>Start at the right child of node %1: S = %2. Node %2 has no left child, so %2 is the smallest key in the right subtree: the successor of %1</translation>
    </message>
    <message>
        <source>У узла %2 нет левого потомка, значит, %2&#xa0;— наименьший ключ правого поддерева узла %1, преемник %1</source>
        <translation>Node %2 has no left child, so %2 is the smallest key in the right subtree of node %1: the successor of %1</translation>
    </message>
    <message>
        <source>Добавляем %1: %1 &lt; %2, значит, место ключа %1&#xa0;— в левом поддереве узла %2; переходим в него</source>
        <translation>Insert %1: %1 &lt; %2, so %1 belongs in the left subtree of node %2: go left</translation>
    </message>
    <message>
        <source>Добавляем %1: %1 &gt; %2, значит, место ключа %1&#xa0;— в правом поддереве узла %2; переходим в него</source>
        <translation>Insert %1: %1 &gt; %2, so %1 belongs in the right subtree of node %2: go right</translation>
    </message>
    <message>
        <source>У узла %2 нет правого потомка: ключей больше %2 в дереве нет, %2&#xa0;— максимум</source>
        <translation>Node %2 has no right child: no key in the tree is larger than %2, so %2 is the maximum</translation>
    </message>
    <message>
        <source>У узла %2 нет левого потомка: ключей меньше %2 в дереве нет, %2&#xa0;— минимум</source>
        <translation>Node %2 has no left child: no key in the tree is smaller than %2, so %2 is the minimum</translation>
    </message>
    <message>
        <source>Обход закончен: каждый узел выписан после своих поддеревьев, корень&#xa0;— последним</source>
        <translation>The walk is over: every node is listed after its subtrees, the root last</translation>
    </message>
    <message>
        <source>Предшественник(ключ):</source>
        <translation>Predecessor(key):</translation>
    </message>
    <message>
        <source>Ищем предшественника %1: %1 &gt; %2, значит, %2&#xa0;— новый кандидат; ключи между %2 и %1 могут быть только в правом поддереве узла %2, переходим в него</source>
        <translation>Predecessor of %1: %1 &gt; %2, so %2 is the new candidate; keys between %2 and %1 can only be in the right subtree of node %2: go right</translation>
    </message>
    <message>
        <source>Ищем предшественника %1: %1 &gt; %2, значит, %2&#xa0;— новый кандидат; правое поддерево узла %2 пусто: ключа %1 в дереве нет, ключей между %2 и %1 тоже нет</source>
        <translation>Predecessor of %1: %1 &gt; %2, so %2 is the new candidate; the right subtree of node %2 is empty: %1 is not in the tree, and no key lies between %2 and %1 either</translation>
    </message>
    <message>
        <source>Ищем предшественника %1: %1 &lt; %2, значит, узел %2 и всё его правое поддерево больше %1; переходим в левое поддерево узла %2</source>
        <translation>Predecessor of %1: %1 &lt; %2, so node %2 and its whole right subtree are larger than %1: go left</translation>
    </message>
    <message>
        <source>Ищем предшественника %1: %1 &lt; %2, а левое поддерево узла %2 пусто: ключа %1 в дереве нет, ответ&#xa0;— последний кандидат</source>
        <translation>Predecessor of %1: %1 &lt; %2, and the left subtree of node %2 is empty: %1 is not in the tree, so the answer is the last candidate</translation>
    </message>
    <message>
        <source>Ищем предшественника %1: %1 = %2, ключ найден. У узла %2 есть левое поддерево, предшественник&#xa0;— наибольший ключ в нём; переходим к левому потомку %3</source>
        <translation>Predecessor of %1: %1 = %2, the key is found. Node %2 has a left subtree, and the predecessor is the largest key in it: go to the left child, %3</translation>
    </message>
    <message>
        <source>Ищем предшественника %1: %1 = %2, ключ найден. Левого поддерева у узла %2 нет, значит, предшественник&#xa0;— последний кандидат, ближайший предок, у которого путь свернул вправо</source>
        <translation>Predecessor of %1: %1 = %2, the key is found. Node %2 has no left subtree, so the predecessor is the last candidate: the nearest ancestor where the path turned right</translation>
    </message>
    <message>
        <source>У узла %2 нет правого потомка: %2&#xa0;— наибольший ключ левого поддерева узла %1, предшественник %1</source>
        <translation>Node %2 has no right child: %2 is the largest key in the left subtree of node %1, the predecessor of %1</translation>
    </message>
    <message>
        <source>Последний раз путь свернул вправо у узла %2: он последний кандидат, %2&#xa0;— предшественник %1</source>
        <translation>The path last turned right at node %2: it is the last candidate, so %2 is the predecessor of %1</translation>
    </message>
    <message>
        <source>Предшественник %1: %3</source>
        <translation>The predecessor of %1 is %3</translation>
    </message>
    <message>
        <source>Предшественник ключа&#xa0;— предыдущий перед ним ключ дерева. Введите ключ и нажмите «Далее»: поиск начнётся с корня; самого ключа в дереве может и не быть</source>
        <translation>The predecessor of a key is the key that comes before it in the tree. Type a key and press “Next”: the search starts at the root; the key itself need not be in the tree</translation>
    </message>
    <message>
        <source>Преемник(ключ):</source>
        <translation>Successor(key):</translation>
    </message>
    <message>
        <source>Ищем преемника %1: %1 &lt; %2, значит, %2&#xa0;— новый кандидат; ключи между %1 и %2 могут быть только в левом поддереве узла %2, переходим в него</source>
        <translation>Successor of %1: %1 &lt; %2, so %2 is the new candidate; keys between %1 and %2 can only be in the left subtree of node %2: go left</translation>
    </message>
    <message>
        <source>Ищем преемника %1: %1 &lt; %2, значит, %2&#xa0;— новый кандидат; левое поддерево узла %2 пусто: ключа %1 в дереве нет, ключей между %1 и %2 тоже нет</source>
        <translation>Successor of %1: %1 &lt; %2, so %2 is the new candidate; the left subtree of node %2 is empty: %1 is not in the tree, and no key lies between %1 and %2 either</translation>
    </message>
    <message>
        <source>Ищем преемника %1: %1 &gt; %2, значит, узел %2 и всё его левое поддерево меньше %1; переходим в правое поддерево узла %2</source>
        <translation>Successor of %1: %1 &gt; %2, so node %2 and its whole left subtree are smaller than %1: go right</translation>
    </message>
    <message>
        <source>Ищем преемника %1: %1 &gt; %2, а правое поддерево узла %2 пусто: ключа %1 в дереве нет, ответ&#xa0;— последний кандидат</source>
        <translation>Successor of %1: %1 &gt; %2, and the right subtree of node %2 is empty: %1 is not in the tree, so the answer is the last candidate</translation>
    </message>
    <message>
        <source>Ищем преемника %1: %1 = %2, ключ найден. У узла %2 есть правое поддерево, преемник&#xa0;— наименьший ключ в нём; переходим к правому потомку %3</source>
        <translation>Successor of %1: %1 = %2, the key is found. Node %2 has a right subtree, and the successor is the smallest key in it: go to the right child, %3</translation>
    </message>
    <message>
        <source>Ищем преемника %1: %1 = %2, ключ найден. Правого поддерева у узла %2 нет, значит, преемник&#xa0;— последний кандидат, ближайший предок, у которого путь свернул влево</source>
        <translation>Successor of %1: %1 = %2, the key is found. Node %2 has no right subtree, so the successor is the last candidate: the nearest ancestor where the path turned left</translation>
    </message>
    <message>
        <source>У узла %2 нет левого потомка: %2&#xa0;— наименьший ключ правого поддерева узла %1, преемник %1</source>
        <translation>Node %2 has no left child: %2 is the smallest key in the right subtree of node %1, the successor of %1</translation>
    </message>
    <message>
        <source>Последний раз путь свернул влево у узла %2: он последний кандидат, %2&#xa0;— преемник %1</source>
        <translation>The path last turned left at node %2: it is the last candidate, so %2 is the successor of %1</translation>
    </message>
    <message>
        <source>Преемник %1: %3</source>
        <translation>The successor of %1 is %3</translation>
    </message>
    <message>
        <source>Преемник ключа&#xa0;— следующий за ним ключ дерева. Введите ключ и нажмите «Далее»: поиск начнётся с корня; самого ключа в дереве может и не быть</source>
        <translation>The successor of a key is the key that comes after it in the tree. Type a key and press “Next”: the search starts at the root; the key itself need not be in the tree</translation>
    </message>
</context>
<context>
    <name>ExplanationWindow</name>
    <message>
        <source>Пояснения</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Пояснения — %1</source>
        <translation>Explanations — %1</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Толстый контур: %1</source>
        <translation>Thick outline: %1</translation>
    </message>
    <message>
        <source>Двойное кольцо: %1</source>
        <translation>Double ring: %1</translation>
    </message>
    <message>
        <source>Без отметок</source>
        <translation>No marks</translation>
    </message>
    <message>
        <source>Что делает шаг:</source>
        <translation>What the step does:</translation>
    </message>
    <message>
        <source>Интервал ключей:</source>
        <translation>Interval of keys:</translation>
    </message>
    <message>
        <source>Итог:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Обведите толстым контуром узел, который рассматривает шаг, а цель операции&#xa0;— двойным кольцом, и запишите, что делает шаг</source>
        <translation>Give the node the step looks at a thick outline and the target of the operation a double ring, and write down what the step does</translation>
    </message>
    <message>
        <source>Отметки: толстый контур (красный)&#xa0;— узел, который рассматривает шаг; двойное кольцо (зелёный)&#xa0;— цель операции</source>
        <translation>Marks: a thick outline (red)&#xa0;— the node the step looks at; a double ring (green)&#xa0;— the target of the operation</translation>
    </message>
    <message>
        <source>Фамилия, имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>%1&#xa0;— рабочий лист</source>
        <translation>%1&#xa0;— worksheet</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>HandoutDialog</name>
    <message>
        <source>Раздаточный материал</source>
        <translation>Handout</translation>
    </message>
    <message>
        <source>Шагов на странице (%1–%2):</source>
        <translation>Steps a page (%1–%2):</translation>
    </message>
    <message>
        <source>Книжная</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Альбомная</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Страницы A4:</source>
        <translation>A4 pages:</translation>
    </message>
    <message>
        <source>Раздаточный материал: рисунки с отметками и пояснениями</source>
        <translation>Handout: pictures with their marks and explanations</translation>
    </message>
    <message>
        <source>Рабочий лист: отметки и пояснения пишет ученик, ответы на последних страницах</source>
        <translation>Worksheet: the student writes the marks and explanations, the answers on the last pages</translation>
    </message>
    <message>
        <source>Что печатать:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>Страница</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LessonLink</name>
    <message>
        <source>«%1» не ключ от -99 до 99</source>
        <translation>“%1” is not a key from -99 to 99</translation>
    </message>
    <message>
        <source>ключ %1 в дереве дважды</source>
        <translation>the key %1 is in the tree twice</translation>
    </message>
    <message>
        <source>она слишком длинная</source>
        <translation>it is too long</translation>
    </message>
    <message>
        <source>непонятная часть «%1»</source>
        <translation>the part “%1” is not understood</translation>
    </message>
    <message>
        <source>часть «%1» в ней дважды</source>
        <translation>the part “%1” is in it twice</translation>
    </message>
    <message>
        <source>в ней нет дерева (tree=)</source>
        <translation>it has no tree (tree=)</translation>
    </message>
    <message>
        <source>действия «%1» нет</source>
        <translation>there is no action “%1”</translation>
    </message>
    <message>
        <source>ключ и шаг бывают только у действия (op=)</source>
        <translation>a key and a step come only with an action (op=)</translation>
    </message>
    <message>
        <source>у действия «%1» не бывает ключа</source>
        <translation>the action “%1” takes no key</translation>
    </message>
    <message>
        <source>у шага нет ключа (key=)</source>
        <translation>the step has no key (key=)</translation>
    </message>
    <message>
        <source>шага «%1» нет: у этого прохода шаги 0–%2</source>
        <translation>there is no step “%1”: this run has the steps 0–%2</translation>
    </message>
    <message>
        <source>вид «%1» непонятен</source>
        <translation>the view “%1” is not understood</translation>
    </message>
    <message>
        <source>языка «%1» нет</source>
        <translation>there is no language “%1”</translation>
    </message>
    <message>
        <source>Это не страница Кронолиса: в ней нет места для урока</source>
        <translation>This is not a Kronolis page: it has no place for a lesson</translation>
    </message>
    <message>
        <source>замена (by=) бывает только у удаления</source>
        <translation>only a delete has a replacement (by=)</translation>
    </message>
    <message>
        <source>замены «%1» нет</source>
        <translation>there is no replacement “%1”</translation>
    </message>
    <message>
        <source>Ссылка на урок не открыта: %1</source>
        <translation>The lesson link is not opened: %1</translation>
    </message>
    <message>
        <source>%1. Страница открыта как новая</source>
        <translation>%1. The page opens as a new one</translation>
    </message>
    <message>
        <source>%1. Урок не изменён</source>
        <translation>%1. The lesson is unchanged</translation>
    </message>
    <message>
        <source>Адрес страницы не принят: в «%1» есть пробел</source>
        <translation>Page address not accepted: “%1” contains a space</translation>
    </message>
    <message>
        <source>Адрес страницы не принят: «%1» не адрес в интернете, который начинается с https:// или http://</source>
        <translation>Page address not accepted: “%1” is not a web address starting with https:// or http://</translation>
    </message>
    <message>
        <source>серии «%1» нет: номер серии&#xa0;— от 0 до 999999</source>
        <translation>there is no series “%1”: a series is numbered 0 to 999999</translation>
    </message>
</context>
<context>
    <name>LessonNames</name>
    <message>
        <source>Дерево</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>%1: ключ %2</source>
        <translation>%1: key %2</translation>
    </message>
    <message>
        <source>урок</source>
        <translation>lesson</translation>
    </message>
    <message>
        <source>-минус-%1</source>
        <translation>-minus-%1</translation>
    </message>
    <message>
        <source>Скопирована ссылка на шаг %2 из %3 урока «%1»</source>
        <translation>Copied a link to step %2 of %3 of “%1”</translation>
    </message>
    <message>
        <source>Скопирована ссылка на урок «%1»</source>
        <translation>Copied a link to the lesson “%1”</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>удаление</source>
        <translation>deletion</translation>
    </message>
    <message>
        <source>поиск</source>
        <translation>search</translation>
    </message>
    <message>
        <source>инфиксный-обход</source>
        <translation>in-order-walk</translation>
    </message>
    <message>
        <source>добавление</source>
        <translation>insertion</translation>
    </message>
    <message>
        <source>обход-в-ширину</source>
        <translation>level-order-walk</translation>
    </message>
    <message>
        <source>максимум</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>минимум</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>обратный-обход</source>
        <translation>post-order-walk</translation>
    </message>
    <message>
        <source>предыдущий-ключ</source>
        <translation>predecessor</translation>
    </message>
    <message>
        <source>прямой-обход</source>
        <translation>pre-order-walk</translation>
    </message>
    <message>
        <source>следующий-ключ</source>
        <translation>successor</translation>
    </message>
</context>
<context>
    <name>ListOfKeys</name>
    <message>
        <source>В списке нет ни одного ключа от %1 до %2</source>
        <translation>The list has no key from %1 to %2</translation>
    </message>
    <message>
        <source>%1. Дерево не изменено</source>
        <translation>%1. The tree is unchanged</translation>
    </message>
    <message>
        <source>%1. Список не вставлен</source>
        <translation>%1. Nothing was pasted</translation>
    </message>
    <message>
        <source>Длинный список сокращён до ключей, которые войдут в дерево: %1 из %2 чисел</source>
        <translation>The long list is cut down to the keys that go into the tree: %1 of %2 numbers</translation>
    </message>
    <message>
        <source>Строка %1: «%2»&#xa0;— не число</source>
        <translation>Line %1: “%2” is not a number</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Искомый элемент не найден</source>
        <translation>The key sought is not in the tree</translation>
    </message>
    <message>
        <source>Элемент с данным ключом уже содержится в дереве</source>
        <translation>An element with this key is already in the tree</translation>
    </message>
    <message>
        <source>Удаляемый элемент в дереве не содержится</source>
        <translation>The element to delete is not in the tree</translation>
    </message>
    <message>
        <source>Дерево пусто</source>
        <translation>The tree is empty</translation>
    </message>
    <message>
        <source>Следующего ключа в дереве нет</source>
        <translation>The key has no successor in the tree</translation>
    </message>
    <message>
        <source>Предыдущего ключа в дереве нет</source>
        <translation>The key has no predecessor in the tree</translation>
    </message>
</context>
<context>
    <name>PageAddressDialog</name>
    <message>
        <source>Адрес страницы для ссылок</source>
        <translation>Page address for links</translation>
    </message>
    <message>
        <source>Адрес, по которому ученики открывают опубликованную страницу Кронолиса (%1), например файл в курсе на сайте:</source>
        <translation>The address at which students open the published Kronolis page (%1), for example a file in a course site:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ссылки на уроки строятся на этом адресе. Пустое поле&#xa0;— адреса нет: «Ссылка на урок» предложит сохранить страницу для публикации.</source>
        <translation>Links to lessons are built on this address. An empty field means no address: “Copy lesson link” then offers to save the page for publishing.</translation>
    </message>
</context>
<context>
    <name>PaintBox</name>
    <message>
        <source>Рисунок дерева</source>
        <translation>Picture of the tree</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Верных ответов: %1 из %2</source>
        <translation>Right first time: %1 of %2</translation>
    </message>
    <message>
        <source>Нет: инфиксный обход посещает узел только после всего его левого поддерева, поэтому следующим он посетит %3</source>
        <translation>No: an in-order walk visits a node only after its whole left subtree, so it visits %3 next</translation>
    </message>
    <message>
        <source>Нет: обход в ширину берёт узлы из очереди по уровням, каждый уровень слева направо, поэтому следующим он посетит %3</source>
        <translation>No: a level-order walk takes the nodes from its queue level by level, each level left to right, so it visits %3 next</translation>
    </message>
    <message>
        <source>Нет: обратный обход посещает узел только после обоих его поддеревьев, поэтому следующим он посетит %3</source>
        <translation>No: a post-order walk visits a node only after both its subtrees, so it visits %3 next</translation>
    </message>
    <message>
        <source>Нет: прямой обход посещает узел раньше его поддеревьев, а левое поддерево обходит раньше правого, поэтому следующим он посетит %3</source>
        <translation>No: a pre-order walk visits a node before its subtrees, and the left subtree before the right one, so it visits %3 next</translation>
    </message>
    <message>
        <source>Какой узел обход посетит следующим?</source>
        <translation>Which node does the walk visit next?</translation>
    </message>
    <message>
        <source>Нет: узел %1 уже посещён</source>
        <translation>No: node %1 is visited already</translation>
    </message>
    <message>
        <source>Нет: дерево пусто, и новый узел %1 становится корнем</source>
        <translation>No: the tree is empty, and the new node %1 becomes its root</translation>
    </message>
    <message>
        <source>Нет: поиск всегда начинается с корня, узла %3</source>
        <translation>No: a search always starts at the root, node %3</translation>
    </message>
    <message>
        <source>Нет: %1 &lt; %2, а левое поддерево узла %2 пусто: новый узел %1 встаёт на это место</source>
        <translation>No: %1 &lt; %2, and the left subtree of node %2 is empty: the new node %1 goes in that place</translation>
    </message>
    <message>
        <source>Нет: %1 &gt; %2, а правое поддерево узла %2 пусто: новый узел %1 встаёт на это место</source>
        <translation>No: %1 &gt; %2, and the right subtree of node %2 is empty: the new node %1 goes in that place</translation>
    </message>
    <message>
        <source>Нет: %1 &lt; %2, а левое поддерево узла %2 пусто: поиск кончается на этом месте</source>
        <translation>No: %1 &lt; %2, and the left subtree of node %2 is empty: the search ends in that place</translation>
    </message>
    <message>
        <source>Нет: %1 &gt; %2, а правое поддерево узла %2 пусто: поиск кончается на этом месте</source>
        <translation>No: %1 &gt; %2, and the right subtree of node %2 is empty: the search ends in that place</translation>
    </message>
    <message>
        <source>Нет: %1 &lt; %2, поэтому поиск идёт в левое поддерево узла %2</source>
        <translation>No: %1 &lt; %2, so the search goes into the left subtree of node %2</translation>
    </message>
    <message>
        <source>Нет: %1 &gt; %2, поэтому поиск идёт в правое поддерево узла %2</source>
        <translation>No: %1 &gt; %2, so the search goes into the right subtree of node %2</translation>
    </message>
    <message>
        <source>Серия %1 закончена: верных ответов %2 из %3</source>
        <translation>Series %1 done: right first time %2 of %3</translation>
    </message>
    <message>
        <source>Задание %1 из %2: %3</source>
        <translation>Task %1 of %2: %3</translation>
    </message>
    <message>
        <source>Следующее задание</source>
        <translation>Next task</translation>
    </message>
    <message>
        <source>Итоги серии</source>
        <translation>Series results</translation>
    </message>
    <message>
        <source>Задание %1 из %2: %3 · серия %4</source>
        <translation>Task %1 of %2: %3 · series %4</translation>
    </message>
    <message>
        <source>Задание %1: %2&#xa0;— верных ответов %3 из %4</source>
        <translation>Task %1: %2 — right first time %3 of %4</translation>
    </message>
    <message>
        <source>удалите ключ %1</source>
        <translation>delete key %1</translation>
    </message>
    <message>
        <source>Нет: %4&#xa0;— преемник %1, он занял бы место узла при замене на преемника (её можно выбрать в меню «Действие»). Здесь действует замена на предшественника&#xa0;— наибольший ключ левого поддерева, %3</source>
        <translation>No: %4 is the successor of %1; it would take the node&apos;s place under the replacement by the successor (which the menu “Action” offers). The replacement here is by the predecessor: the largest key of the left subtree, %3</translation>
    </message>
    <message>
        <source>Нет: узел %1 сам удаляется, а его место займёт наибольший ключ левого поддерева, %3</source>
        <translation>No: node %1 is the one being deleted; its place goes to the largest key of the left subtree, %3</translation>
    </message>
    <message>
        <source>Нет: узел %4&#xa0;— вне поддеревьев узла %1, а замена на предшественника берёт наибольший ключ его левого поддерева, %3</source>
        <translation>No: node %4 is outside the subtrees of node %1, and the replacement by the predecessor takes the largest key of its left subtree, %3</translation>
    </message>
    <message>
        <source>Нет: %4 &gt; %1, а при замене на предшественника место узла займёт ключ меньше %1&#xa0;— наибольший ключ левого поддерева, %3</source>
        <translation>No: %4 &gt; %1, and the replacement by the predecessor puts a key smaller than %1 in the node&apos;s place: the largest key of the left subtree, %3</translation>
    </message>
    <message>
        <source>Нет: в левом поддереве есть ключ больше %4&#xa0;— %3, а при замене на предшественника место узла займёт наибольший из них</source>
        <translation>No: the left subtree holds a key greater than %4, %3, and the replacement by the predecessor takes the largest of them</translation>
    </message>
    <message>
        <source>Нет: узел %1 заменит его предшественник&#xa0;— наибольший ключ левого поддерева, %3</source>
        <translation>No: node %1 is replaced by its predecessor, the largest key of its left subtree, %3</translation>
    </message>
    <message>
        <source>Нет: %4&#xa0;— предшественник %1, он занял бы место узла при замене на предшественника (её можно выбрать в меню «Действие»). Здесь действует замена на преемника&#xa0;— наименьший ключ правого поддерева, %3</source>
        <translation>No: %4 is the predecessor of %1; it would take the node&apos;s place under the replacement by the predecessor (which the menu “Action” offers). The replacement here is by the successor: the smallest key of the right subtree, %3</translation>
    </message>
    <message>
        <source>Нет: узел %1 сам удаляется, а его место займёт наименьший ключ правого поддерева, %3</source>
        <translation>No: node %1 is the one being deleted; its place goes to the smallest key of the right subtree, %3</translation>
    </message>
    <message>
        <source>Нет: узел %4&#xa0;— вне поддеревьев узла %1, а замена на преемника берёт наименьший ключ его правого поддерева, %3</source>
        <translation>No: node %4 is outside the subtrees of node %1, and the replacement by the successor takes the smallest key of its right subtree, %3</translation>
    </message>
    <message>
        <source>Нет: %4 &lt; %1, а при замене на преемника место узла займёт ключ больше %1&#xa0;— наименьший ключ правого поддерева, %3</source>
        <translation>No: %4 &lt; %1, and the replacement by the successor puts a key greater than %1 in the node&apos;s place: the smallest key of the right subtree, %3</translation>
    </message>
    <message>
        <source>Нет: в правом поддереве есть ключ меньше %4&#xa0;— %3, а при замене на преемника место узла займёт наименьший из них</source>
        <translation>No: the right subtree holds a key smaller than %4, %3, and the replacement by the successor takes the smallest of them</translation>
    </message>
    <message>
        <source>Нет: узел %1 заменит его преемник&#xa0;— наименьший ключ правого поддерева, %3</source>
        <translation>No: node %1 is replaced by its successor, the smallest key of its right subtree, %3</translation>
    </message>
    <message>
        <source>найдите ключ %1</source>
        <translation>find key %1</translation>
    </message>
    <message>
        <source>выполните инфиксный обход дерева</source>
        <translation>walk the tree in order</translation>
    </message>
    <message>
        <source>Нет: левое поддерево узла %4 ещё не обойдено, а инфиксный обход посещает узел только после всего его левого поддерева</source>
        <translation>No: the left subtree of node %4 is not walked yet, and an in-order walk visits a node only after all of its left subtree</translation>
    </message>
    <message>
        <source>добавьте ключ %1</source>
        <translation>insert key %1</translation>
    </message>
    <message>
        <source>выполните обход дерева в ширину</source>
        <translation>walk the tree in level order</translation>
    </message>
    <message>
        <source>Нет: так шёл бы обход в глубину, а обход в ширину посещает уровень целиком, прежде чем спуститься: узел %4 лежит ниже узла %3</source>
        <translation>No: that is the order of a depth-first walk; a level-order walk visits a whole level before it goes down: node %4 lies below node %3</translation>
    </message>
    <message>
        <source>Нет: узел %4 встал в очередь позже узла %3, а очередь отдаёт узлы в том порядке, в каком они встали</source>
        <translation>No: node %4 joined the queue after node %3, and the queue gives out nodes in the order they joined</translation>
    </message>
    <message>
        <source>найдите максимум дерева</source>
        <translation>find the tree&apos;s maximum</translation>
    </message>
    <message>
        <source>найдите минимум дерева</source>
        <translation>find the tree&apos;s minimum</translation>
    </message>
    <message>
        <source>выполните обратный обход дерева</source>
        <translation>walk the tree in post-order</translation>
    </message>
    <message>
        <source>Нет: у узла %4 обойдены ещё не все поддеревья, а обратный обход посещает узел только после обоих</source>
        <translation>No: not all subtrees of node %4 are walked yet, and a post-order walk visits a node only after both</translation>
    </message>
    <message>
        <source>найдите ключ, предыдущий перед %1</source>
        <translation>find the key that comes before %1</translation>
    </message>
    <message>
        <source>Нет: предшественник %1&#xa0;— наибольший ключ меньше %1, а %4 не меньше %1</source>
        <translation>No: the predecessor of %1 is the largest key smaller than %1, and %4 is not smaller than %1</translation>
    </message>
    <message>
        <source>Нет: %4 &lt; %1, но ключ %3 ближе: %4 &lt; %3 &lt; %1, а предшественник&#xa0;— наибольший ключ меньше %1</source>
        <translation>No: %4 &lt; %1, but key %3 is nearer: %4 &lt; %3 &lt; %1, and the predecessor is the largest key smaller than %1</translation>
    </message>
    <message>
        <source>Нет: ниже по пути ключей меньше %1 нет, поэтому предшественник %1&#xa0;— ближайший к %1 узел на пути, где путь свернул вправо: %3</source>
        <translation>No: there are no keys smaller than %1 further down the path, so the predecessor of %1 is the node nearest to %1 on the path where the path turned right: %3</translation>
    </message>
    <message>
        <source>Нет: предшественник %1&#xa0;— в левом поддереве узла %2, а узел %4 не в нём</source>
        <translation>No: the predecessor of %1 is in the left subtree of node %2, and node %4 is not</translation>
    </message>
    <message>
        <source>Нет: у узла %2 есть левое поддерево, и предшественник %1&#xa0;— наибольший ключ в нём, поэтому путь идёт к его корню %3</source>
        <translation>No: node %2 has a left subtree, and the predecessor of %1 is the largest key in it, so the path goes to its root %3</translation>
    </message>
    <message>
        <source>Нет: узел %4&#xa0;— в правом поддереве узла %1: его ключ больше %1, а предшественник меньше %1</source>
        <translation>No: node %4 is in the right subtree of node %1: its key is greater than %1, and the predecessor is smaller than %1</translation>
    </message>
    <message>
        <source>выполните прямой обход дерева</source>
        <translation>walk the tree in pre-order</translation>
    </message>
    <message>
        <source>Нет: прямой обход приходит к узлу %4 только от его родителя, а тот ещё не посещён</source>
        <translation>No: a pre-order walk comes to node %4 only from its parent, which is not visited yet</translation>
    </message>
    <message>
        <source>Нет: поиск спускается на один уровень за шаг: за узлом %2 он рассматривает его потомка %3, а узел %4 лежит глубже</source>
        <translation>No: the search goes down one level at a time: after node %2 it looks at its child %3, and node %4 lies deeper</translation>
    </message>
    <message>
        <source>Нет: узел %4 поиск уже прошёл; он не возвращается, а спускается от узла %2 к его потомку</source>
        <translation>No: the search has passed node %4 already; it does not go back but down from node %2 to a child</translation>
    </message>
    <message>
        <source>Нет: %1 &lt; %5, поэтому поиск идёт в левое поддерево узла %5, а узел %4&#xa0;— в правом</source>
        <translation>No: %1 &lt; %5, so the search goes into the left subtree of node %5, and node %4 is in the right one</translation>
    </message>
    <message>
        <source>Нет: %1 &gt; %5, поэтому поиск идёт в правое поддерево узла %5, а узел %4&#xa0;— в левом</source>
        <translation>No: %1 &gt; %5, so the search goes into the right subtree of node %5, and node %4 is in the left one</translation>
    </message>
    <message>
        <source>Нет: %1 &gt; %2, поэтому поиск идёт в правое поддерево узла %2, а не в левое</source>
        <translation>No: %1 &gt; %2, so the search goes into the right subtree of node %2, not the left one</translation>
    </message>
    <message>
        <source>Нет: %1 &lt; %2, поэтому поиск идёт в левое поддерево узла %2, а не в правое</source>
        <translation>No: %1 &lt; %2, so the search goes into the left subtree of node %2, not the right one</translation>
    </message>
    <message>
        <source>Нет: спуск идёт на один уровень за шаг: за узлом %2&#xa0;— его потомок %3, а узел %4 лежит глубже</source>
        <translation>No: the descent goes one level at a time: after node %2 comes its child %3, and node %4 lies deeper</translation>
    </message>
    <message>
        <source>Нет: у узла %2 есть левый потомок %3, а меньшие ключи&#xa0;— только в левом поддереве</source>
        <translation>No: node %2 has a left child %3, and smaller keys are only in the left subtree</translation>
    </message>
    <message>
        <source>Нет: у узла %2 есть правый потомок %3, а большие ключи&#xa0;— только в правом поддереве</source>
        <translation>No: node %2 has a right child %3, and greater keys are only in the right subtree</translation>
    </message>
    <message>
        <source>Нет: узел %4&#xa0;— в правом поддереве узла %5, его ключ больше %5, а меньшие ключи&#xa0;— в левом</source>
        <translation>No: node %4 is in the right subtree of node %5, its key is greater than %5, and the smaller keys are in the left one</translation>
    </message>
    <message>
        <source>Нет: узел %4&#xa0;— в левом поддереве узла %5, его ключ меньше %5, а большие ключи&#xa0;— в правом</source>
        <translation>No: node %4 is in the left subtree of node %5, its key is smaller than %5, and the greater keys are in the right one</translation>
    </message>
    <message>
        <source>Нет: узел %4 спуск уже прошёл; он не возвращается, а идёт от узла %2 к его потомку</source>
        <translation>No: the descent has passed node %4 already; it does not go back but on from node %2 to a child</translation>
    </message>
    <message>
        <source>найдите ключ, следующий за %1</source>
        <translation>find the key that comes after %1</translation>
    </message>
    <message>
        <source>Нет: преемник %1&#xa0;— наименьший ключ больше %1, а %4 не больше %1</source>
        <translation>No: the successor of %1 is the smallest key greater than %1, and %4 is not greater than %1</translation>
    </message>
    <message>
        <source>Нет: %4 &gt; %1, но ключ %3 ближе: %1 &lt; %3 &lt; %4, а преемник&#xa0;— наименьший ключ больше %1</source>
        <translation>No: %4 &gt; %1, but key %3 is nearer: %1 &lt; %3 &lt; %4, and the successor is the smallest key greater than %1</translation>
    </message>
    <message>
        <source>Нет: ниже по пути ключей больше %1 нет, поэтому преемник %1&#xa0;— ближайший к %1 узел на пути, где путь свернул влево: %3</source>
        <translation>No: there are no keys greater than %1 further down the path, so the successor of %1 is the node nearest to %1 on the path where the path turned left: %3</translation>
    </message>
    <message>
        <source>Нет: преемник %1&#xa0;— в правом поддереве узла %2, а узел %4 не в нём</source>
        <translation>No: the successor of %1 is in the right subtree of node %2, and node %4 is not</translation>
    </message>
    <message>
        <source>Нет: у узла %2 есть правое поддерево, и преемник %1&#xa0;— наименьший ключ в нём, поэтому путь идёт к его корню %3</source>
        <translation>No: node %2 has a right subtree, and the successor of %1 is the smallest key in it, so the path goes to its root %3</translation>
    </message>
    <message>
        <source>Нет: узел %4&#xa0;— в левом поддереве узла %1: его ключ меньше %1, а преемник больше %1</source>
        <translation>No: node %4 is in the left subtree of node %1: its key is smaller than %1, and the successor is greater than %1</translation>
    </message>
    <message>
        <source>Какой узел заменит удаляемый %1? Действует замена на преемника&#xa0;— наименьший ключ правого поддерева</source>
        <translation>Which node takes the place of %1, which is deleted? The replacement is by the successor: the smallest key of the right subtree</translation>
    </message>
    <message>
        <source>Какой узел заменит удаляемый %1? Действует замена на предшественника&#xa0;— наибольший ключ левого поддерева</source>
        <translation>Which node takes the place of %1, which is deleted? The replacement is by the predecessor: the largest key of the left subtree</translation>
    </message>
    <message>
        <source>Какой узел&#xa0;— преемник %1?</source>
        <translation>Which node is the successor of %1?</translation>
    </message>
    <message>
        <source>Какой узел&#xa0;— предшественник %1?</source>
        <translation>Which node is the predecessor of %1?</translation>
    </message>
    <message>
        <source>Куда встанет новый узел %1?</source>
        <translation>Where does the new node %1 go?</translation>
    </message>
    <message>
        <source>На каком пустом месте кончится поиск?</source>
        <translation>At which empty place does the search end?</translation>
    </message>
    <message>
        <source>Какой узел поиск рассмотрит следующим, или куда встанет новый узел %1?</source>
        <translation>Which node does the search look at next, or where does the new node %1 go?</translation>
    </message>
    <message>
        <source>Какой узел поиск рассмотрит следующим, или на каком пустом месте он кончится?</source>
        <translation>Which node does the search look at next, or at which empty place does it end?</translation>
    </message>
    <message>
        <source>Какой узел поиск рассмотрит следующим?</source>
        <translation>Which node does the search look at next?</translation>
    </message>
    <message>
        <source>Поиск всегда начинается с корня, узла %1</source>
        <translation>A search always starts at the root, node %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Выйти из показа (Esc)</source>
        <translation>Leave the presentation (Esc)</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Кронолис: как работают двоичные деревья поиска, шаг за шагом</source>
        <translation>Kronolis: how binary search trees work, step by step</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Файл дерева (.btf) или его адрес file://, открывается при запуске</source>
        <translation>A tree file (.btf) or its file:// address, opened at start</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Открыть можно только один файл дерева, а названы ещё: %1</source>
        <translation>Only one tree file can be opened, but more were named: %1</translation>
    </message>
</context>
<context>
    <name>RandomTree</name>
    <message>
        <source>Случайный порядок ключей</source>
        <translation>Keys in random order</translation>
    </message>
    <message>
        <source>Сбалансированное</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Цепочка влево</source>
        <translation>Chain to the left</translation>
    </message>
    <message>
        <source>Цепочка вправо</source>
        <translation>Chain to the right</translation>
    </message>
    <message>
        <source>Зигзаг</source>
        <translation>Zigzag</translation>
    </message>
</context>
<context>
    <name>RandomTreeDialog</name>
    <message>
        <source>Случайное дерево</source>
        <translation>Random tree</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>Зерно:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Новое зерно</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Число ключей (1–%1):</source>
        <translation>Number of keys (1–%1):</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Задания</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Зерно (0–%1):</source>
        <translation>Seed (0–%1):</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Не удалось сохранить «%1»: нет права записи в папку «%2»</source>
        <translation>Could not save “%1”: no right to write to the folder “%2”</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: папка «%2» доступна только для чтения</source>
        <translation>Could not save “%1”: the folder “%2” is read-only</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: на диске не хватает места</source>
        <translation>Could not save “%1”: the disk is full</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: под этим именем уже есть папка</source>
        <translation>Could not save “%1”: a folder has that name</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: это не обычный файл</source>
        <translation>Could not save “%1”: it is not a plain file</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: слишком длинное имя файла</source>
        <translation>Could not save “%1”: the file name is too long</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: папки «%2» нет</source>
        <translation>Could not save “%1”: there is no folder “%2”</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: ошибка ввода-вывода %2</source>
        <translation>Could not save “%1”: input/output error %2</translation>
    </message>
    <message numerus="yes">
        <source>Дерево не сохранено: файлы деревьев хранят ключи от %2 до %3, а в нём есть %1. Удалите этот ключ и сохраните снова</source>
        <translation>
            <numerusform>The tree is not saved: tree files hold the keys %2 to %3, and it has %1. Delete that key and save again</numerusform>
            <numerusform>The tree is not saved: tree files hold the keys %2 to %3, and it has %1. Delete those keys and save again</numerusform>
        </translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Кронолис</source>
        <translation>Kronolis</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Сохранить дерево…</source>
        <translation>Save tree…</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Пояснения</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Метки не только цветом</source>
        <translation>Marks not by colour alone</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Результат инфиксного обхода</source>
        <translation>Result of the in-order walk</translation>
    </message>
    <message>
        <source>Создать дерево</source>
        <translation>Make a tree</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Пройти по шагам алгоритма</source>
        <translation>Step through the algorithm</translation>
    </message>
    <message>
        <source>Время между шагами</source>
        <translation>Time between steps</translation>
    </message>
    <message>
        <source>Значение элемента</source>
        <translation>Key value</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Инфиксный обход</source>
        <translation>In-order walk</translation>
    </message>
    <message>
        <source>Сжимать рисунок до размеров экрана</source>
        <translation>Shrink the picture to the window</translation>
    </message>
    <message>
        <source>Перерисовать</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Файлы с примерами деревьев (*.btf)|*.btf</source>
        <translation>Example tree files (*.btf)|*.btf</translation>
    </message>
    <message>
        <source>По шагам</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)|*.png</source>
        <translation>PNG picture (*.png)|*.png</translation>
    </message>
    <message>
        <source>Рисунок PNG в плотности экрана (*.png)|*.png</source>
        <translation>PNG picture at the screen&apos;s density (*.png)|*.png</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)|*.svg</source>
        <translation>SVG picture (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Создать из списка…</source>
        <translation>New from list…</translation>
    </message>
    <message>
        <source>Случайное дерево…</source>
        <translation>Random tree…</translation>
    </message>
    <message>
        <source>Ссылка на урок</source>
        <translation>Copy lesson link</translation>
    </message>
    <message>
        <source>Сохранить урок как страницу…</source>
        <translation>Save lesson as page…</translation>
    </message>
    <message>
        <source>Раздаточный материал…</source>
        <translation>Handout…</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Нет веб-страницы Кронолиса (%1) в папке данных программы: её ставят make package и cmake --install, а для разработки собирает make web</source>
        <translation>The Kronolis web page (%1) is not in the program’s data folder: make package and cmake --install install it, and make web builds it for development</translation>
    </message>
    <message>
        <source>Не удалось прочитать веб-страницу «%1»</source>
        <translation>Could not read the web page “%1”</translation>
    </message>
    <message>
        <source>Страница урока (*.html)|*.html</source>
        <translation>Lesson page (*.html)|*.html</translation>
    </message>
    <message>
        <source>Границы поддеревьев</source>
        <translation>Subtree bounds</translation>
    </message>
    <message>
        <source>Удалять с заменой на предшественника</source>
        <translation>Delete by replacing with the predecessor</translation>
    </message>
    <message>
        <source>Удалять с заменой на преемника</source>
        <translation>Delete by replacing with the successor</translation>
    </message>
    <message>
        <source>Обход в ширину</source>
        <translation>Level-order walk</translation>
    </message>
    <message>
        <source>Результат обхода в ширину</source>
        <translation>Result of the level-order walk</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Обратный обход</source>
        <translation>Post-order walk</translation>
    </message>
    <message>
        <source>Результат обратного обхода</source>
        <translation>Result of the post-order walk</translation>
    </message>
    <message>
        <source>Предыдущий ключ</source>
        <translation>Predecessor</translation>
    </message>
    <message>
        <source>Прямой обход</source>
        <translation>Pre-order walk</translation>
    </message>
    <message>
        <source>Результат прямого обхода</source>
        <translation>Result of the pre-order walk</translation>
    </message>
    <message>
        <source>Следующий ключ</source>
        <translation>Successor</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Задания…</source>
        <translation>Exercises…</translation>
    </message>
    <message>
        <source>Сохранить задания для курса…</source>
        <translation>Save exercises for a course…</translation>
    </message>
    <message>
        <source>Кронолис: задания по деревьям поиска (серия %1, заданий: %2)</source>
        <translation>Kronolis: binary search tree exercises (series %1, %2 exercises)</translation>
    </message>
    <message>
        <source>задания-%1.zip</source>
        <translation>exercises-%1.zip</translation>
    </message>
    <message>
        <source>Пакет SCORM для курса (*.zip)|*.zip</source>
        <translation>SCORM package for a course (*.zip)|*.zip</translation>
    </message>
    <message>
        <source>Ссылка на этот шаг</source>
        <translation>Copy link to this step</translation>
    </message>
    <message>
        <source>Ссылка откроется у учеников, когда страница Кронолиса будет опубликована. Сохраните страницу, выложите её (например, файлом в курс на сайте) и укажите её адрес: ссылки на уроки будут строиться на нём.</source>
        <translation>The link opens for students once the Kronolis page is published. Save the page, put it online (for example as a file in a course site) and give its address: links to lessons will be built on it.</translation>
    </message>
    <message>
        <source>Сохранить страницу…</source>
        <translation>Save the page…</translation>
    </message>
    <message>
        <source>Указать адрес…</source>
        <translation>Set the address…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Страница Кронолиса (*.html)|*.html</source>
        <translation>Kronolis page (*.html)|*.html</translation>
    </message>
    <message>
        <source>Адрес страницы для ссылок…</source>
        <translation>Page address for links…</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)|*.pdf</source>
        <translation>PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Показ на весь экран</source>
        <translation>Full-screen presentation</translation>
    </message>
    <message>
        <source>Плавные переходы</source>
        <translation>Smooth transitions</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Кронолис </source>
        <translation>Kronolis </translation>
    </message>
    <message>
        <source>Авторы: команда Кронолиса</source>
        <translation>By the Kronolis team</translation>
    </message>
    <message>
        <source>(учебная программа о деревьях поиска)</source>
        <translation>(learning binary search trees)</translation>
    </message>
    <message>
        <source>© 2026, команда Кронолиса</source>
        <translation>© 2026, the Kronolis team</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Дальше текст не показан: справка длиннее 1 МБ.]</source>
        <translation>[The rest is not shown: the help text is longer than 1 MB.]</translation>
    </message>
</context>
<context>
    <name>TreeFromListDialog</name>
    <message>
        <source>Создать из списка</source>
        <translation>New from list</translation>
    </message>
    <message>
        <source>Ключи в порядке вставки, через пробел, запятую или с новой строки:</source>
        <translation>Keys in the order to insert them, separated by spaces, commas or new lines:</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Как в файле дерева: числа вне %1…%2 и повторы в дерево не входят. Ctrl+Enter&#xa0;— «Создать».</source>
        <translation>As in a tree file: numbers beyond %1…%2 and repeated keys are left out. Ctrl+Enter creates the tree.</translation>
    </message>
</context>
<context>
    <name>TreeText</name>
    <message>
        <source>корень</source>
        <translation>root</translation>
    </message>
    <message>
        <source>левый потомок %1</source>
        <translation>left child of %1</translation>
    </message>
    <message>
        <source>правый потомок %1</source>
        <translation>right child of %1</translation>
    </message>
    <message>
        <source>посещён</source>
        <translation>visited</translation>
    </message>
    <message>
        <source>искомый</source>
        <translation>target</translation>
    </message>
    <message>
        <source>пустое место: %1</source>
        <translation>empty place: %1</translation>
    </message>
    <message>
        <source>ответ верный</source>
        <translation>answer right</translation>
    </message>
    <message>
        <source>ответ неверный</source>
        <translation>answer wrong</translation>
    </message>
    <message>
        <source>Шаг у узла %1</source>
        <translation>Step at node %1</translation>
    </message>
    <message>
        <source>Фокус: %1</source>
        <translation>Focus: %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Главное меню</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Рисунок дерева</source>
        <translation>Picture of the tree</translation>
    </message>
    <message>
        <source>Дерево и действие</source>
        <translation>Tree and action</translation>
    </message>
    <message>
        <source>Выйти из показа (Esc)</source>
        <translation>Leave the presentation (Esc)</translation>
    </message>
    <message>
        <source>Закрыть пояснения</source>
        <translation>Close the explanations</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Формат</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Сохраняется шаг, показанный сейчас.</source>
        <translation>The step shown now is saved.</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>дерево.btf</source>
        <translation>tree.btf</translation>
    </message>
    <message>
        <source>рисунок.png</source>
        <translation>picture.png</translation>
    </message>
    <message>
        <source>рисунок.svg</source>
        <translation>picture.svg</translation>
    </message>
    <message>
        <source>Рисунок слишком велик для PNG: сохраните его как SVG</source>
        <translation>The picture is too large for PNG: save it as SVG</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ссылка на урок</source>
        <translation>Lesson link</translation>
    </message>
    <message>
        <source>Браузер не дал скопировать ссылку: скопируйте её отсюда (Ctrl+C).</source>
        <translation>The browser did not let the page copy the link: copy it from here (Ctrl+C).</translation>
    </message>
    <message>
        <source>Загружается файл «%1»…</source>
        <translation>Loading the file “%1”…</translation>
    </message>
    <message>
        <source>Файл «%1» не загружен: дерево изменилось, пока файл читался. Загрузите его снова, если он нужен.</source>
        <translation>The file “%1” was not loaded: the tree changed while the file was being read. Load it again if you need it.</translation>
    </message>
    <message>
        <source>Файл «%1» ещё загружается: другой файл можно загрузить, когда он загрузится.</source>
        <translation>The file “%1” is still loading: another file can be loaded once it has loaded.</translation>
    </message>
    <message>
        <source>Перетащено несколько файлов: загружается только первый, «%1», остальные пропущены.</source>
        <translation>Several files were dropped: only the first, “%1”, is loaded; the others were skipped.</translation>
    </message>
    <message>
        <source>Задания</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Десять заданий: в каждом случайное дерево, действие и ключ. Одно и то же зерно даёт одну и ту же серию, так что её можно дать всему классу.</source>
        <translation>Ten tasks, each a random tree, action and key. The same seed gives the same series, so a whole class can be given it.</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Список читается…</source>
        <translation>Reading the list…</translation>
    </message>
    <message>
        <source>Зачёт от, % верных ответов:</source>
        <translation>Pass mark, % of right answers:</translation>
    </message>
    <message>
        <source>В окне печати можно выбрать «Сохранить как PDF».</source>
        <translation>The print window can save it as PDF.</translation>
    </message>
    <message>
        <source>Целое число от -99 до 99: не больше двух знаков, трёх, если первый&#xa0;— минус.</source>
        <translation>A whole number from -99 to 99: at most two characters, three when the first is a minus.</translation>
    </message>
    <message>
        <source>PNG&#xa0;— картинка в натуральную величину</source>
        <translation>PNG — an image at natural size</translation>
    </message>
    <message>
        <source>SVG&#xa0;— рисунок, который можно увеличивать</source>
        <translation>SVG — a drawing that can be enlarged</translation>
    </message>
    <message>
        <source>Как в файле дерева: числа вне %1…%2 и повторы в дерево не входят. Ctrl+Enter&#xa0;— «Создать».</source>
        <translation>As in a tree file: numbers beyond %1…%2 and repeated keys are left out. Ctrl+Enter creates the tree.</translation>
    </message>
    <message>
        <source>Ответьте, нажав на узел или пустое место; с клавиатуры&#xa0;— стрелки и Enter, а набранный ключ переходит к своему узлу.</source>
        <translation>Answer by clicking or tapping a node or an empty place; by keyboard, the arrows and Enter, and typing a key goes to its node.</translation>
    </message>
</context>
</TS>
