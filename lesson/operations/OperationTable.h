// The table of operations: one line each, in the order of the menu «Действие», whose place also
// gives each its shortcut (ShortcutAt). OPERATION(Name) makes Operation::Name, whose
// row, NameRow(), is defined in operations/Name.cpp. A new operation's line goes at the end,
// so that those before it keep their places and shortcuts (README: "Adding an operation").
//
// No include guard: Operation.h and Operation.cpp read it, each with its own OPERATION.
OPERATION(Insert)
OPERATION(Delete)
OPERATION(Find)
OPERATION(InOrderWalk)
OPERATION(PreOrderWalk)
OPERATION(PostOrderWalk)
OPERATION(LevelOrderWalk)
OPERATION(Minimum)
OPERATION(Maximum)
OPERATION(Successor)
OPERATION(Predecessor)
