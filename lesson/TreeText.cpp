/*
 * Turns a tree's picture into a list of text items, and into one sentence on the step and the
 * focus. Builder first recovers the links between nodes from their coordinates, then walks down
 * from the root, writing a node before its left and right branches. TreeText adds focus and
 * wording to the entries, matching the focus ring and answer marks to them by equal centres.
 * PictureDescription picks its sentence from those same items.
 */
#include "TreeText.h"

#include "Texts.h"

#include <map>
#include <utility>

namespace {

constexpr const char *Context = "TreeText";

std::string translated(const char *text)
{
    return Translate(Context, text);
}

// Negative keys keep the plain hyphen here, unlike in KeyText.
std::string number(std::int32_t key)
{
    return std::to_string(key);
}

// Where an item hangs: «корень», «левый потомок 50».
std::string whereText(std::int32_t parent, bool left)
{
    // NoKey as the parent stands for having none, which is the case for the root and for the
    // root's place in an empty tree.
    if (parent == NoKey)
        return translated(QT_TRANSLATE_NOOP("TreeText", "корень"));
    return Format(left ? translated(QT_TRANSLATE_NOOP("TreeText", "левый потомок %1"))
                       : translated(QT_TRANSLATE_NOOP("TreeText", "правый потомок %1")),
                  {number(parent)});
}

// The text comes back untranslated, and nullptr means there is nothing to say; textOf deals with
// both.
const char *kindText(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Visited:
        return QT_TRANSLATE_NOOP("TreeText", "посещён");
    case NodeKind::Target:
        return QT_TRANSLATE_NOOP("TreeText", "искомый");
    case NodeKind::Plain:
        break;
    }
    return nullptr;
}

// An item before its text is written, with what the picture draws at its place.
struct Entry
{
    TreeTextItem item;
    Point centre;
    NodeKind kind = NodeKind::Plain;
};

class Builder
{
public:
    // The nodes must come with the root first and a parent before its children, because a parent
    // is looked up among the centres entered so far. A node whose parent is not found there gets
    // no link, so the walk does not reach it or what hangs below it.
    explicit Builder(const TreeLayout &layout) : picture(layout)
    {
        for (std::size_t i = 0; i < picture.nodes.size(); ++i) {
            const PlacedNode &node = picture.nodes[i];
            byCentre.emplace(std::pair(node.centre.x, node.centre.y), i);
            if (i == 0)
                continue;
            const auto parent = byCentre.find(std::pair(node.parentCentre.x, node.parentCentre.y));
            if (parent == byCentre.end())
                continue;
            // The side follows from the keys: 30 under 50 is entered as leftOf[50]. The maps go by
            // key, so the keys in a picture must differ.
            const std::int32_t parentKey = picture.nodes[parent->second].key;
            (node.key < parentKey ? leftOf : rightOf)[parentKey] = i;
        }
        // The maps hold pointers into the picture's own list, so the picture must stay alive and
        // unchanged while the builder is used.
        for (const OpenPlace &place : picture.openPlaces)
            (place.left ? openLeft : openRight)[place.parent] = &place;
    }

    std::vector<Entry> entries()
    {
        if (!picture.nodes.empty())
            addNode(0, NoKey, false, 1);
        else if (!picture.openPlaces.empty())
            addOpen(picture.openPlaces.front(), 1); // the root's place of an empty tree
        // list is a member, so a plain return would copy it. The move empties the builder, which
        // is therefore good for one call.
        return std::move(list);
    }

private:
    void addNode(std::size_t index, std::int32_t parent, bool left, int level)
    {
        const PlacedNode &node = picture.nodes[index];
        Entry entry;
        entry.item.level = level;
        entry.item.node = node.key;
        entry.item.parent = parent;
        entry.item.left = left;
        entry.centre = node.centre;
        entry.kind = node.kind;
        list.push_back(entry);
        // An index rather than a reference, as the list may move in memory while the branches are
        // added.
        const std::size_t first = list.size();
        addChild(node.key, true, level + 1);
        addChild(node.key, false, level + 1);
        // Has to wait until both branches are written, since an item's number of siblings is known
        // only then.
        numberChildren(first, level + 1);
    }

    void addChild(std::int32_t parent, bool left, int level)
    {
        const auto &nodes = left ? leftOf : rightOf;
        // A node goes before an empty place on the same side, and a side with neither adds no
        // item.
        if (const auto child = nodes.find(parent); child != nodes.end()) {
            addNode(child->second, parent, left, level);
            return;
        }
        const auto &open = left ? openLeft : openRight;
        if (const auto place = open.find(parent); place != open.end())
            addOpen(*place->second, level);
    }

    void addOpen(const OpenPlace &place, int level)
    {
        Entry entry;
        entry.item.level = level;
        entry.item.parent = place.parent;
        entry.item.left = place.left;
        entry.centre = place.centre;
        list.push_back(entry);
    }

    // The items of `level` from `first` on, up to the parent's next sibling, are its children.
    void numberChildren(std::size_t first, int level)
    {
        // With 50 over 30 and 70, and 20 under 30, the list has the levels 1 2 3 2. Called for 50
        // with first 1 and level 2, this finds the items 1 and 3 and numbers them 1 and 2 of 2,
        // passing over 20.
        std::vector<std::size_t> children;
        for (std::size_t i = first; i < list.size() && list[i].item.level >= level; ++i)
            if (list[i].item.level == level)
                children.push_back(i);
        for (std::size_t i = 0; i < children.size(); ++i) {
            list[children[i]].item.position = int(i) + 1;
            list[children[i]].item.siblings = int(children.size());
        }
    }

    const TreeLayout &picture;
    std::map<std::pair<int, int>, std::size_t> byCentre;
    std::map<std::int32_t, std::size_t> leftOf;
    std::map<std::int32_t, std::size_t> rightOf;
    std::map<std::int32_t, const OpenPlace *> openLeft;
    std::map<std::int32_t, const OpenPlace *> openRight;
    std::vector<Entry> list;
};

// A node's text is its key, its place and then its kind, if it has one: a target 30 under 50 reads
// «30, левый потомок 50, искомый» in Russian. Verdicts of marks at the same centre follow.
std::string textOf(const Entry &entry, const TreeLayout &picture)
{
    const TreeTextItem &item = entry.item;
    std::string text = item.node == NoKey
                           ? Format(translated(QT_TRANSLATE_NOOP("TreeText", "пустое место: %1")),
                                    {whereText(item.parent, item.left)})
                           : number(item.node) + ", " + whereText(item.parent, item.left);
    if (const char *kind = kindText(entry.kind))
        text += ", " + translated(kind);
    for (const AnswerMark &mark : picture.answerMarks)
        if (mark.centre == entry.centre)
            text += ", " + translated(mark.right ? QT_TRANSLATE_NOOP("TreeText", "ответ верный")
                                                 : QT_TRANSLATE_NOOP("TreeText", "ответ неверный"));
    return text;
}

} // namespace

std::vector<TreeTextItem> TreeText(const TreeLayout &picture)
{
    std::vector<TreeTextItem> items;
    // The builder is a temporary, but entries() returns the list by value, so the loop keeps the
    // list alive. No entry points back into the builder.
    for (Entry &entry : Builder(picture).entries()) {
        entry.item.focused = picture.focusRing && *picture.focusRing == entry.centre;
        entry.item.text = textOf(entry, picture);
        // The item is moved out last, since textOf still reads it.
        items.push_back(std::move(entry.item));
    }
    return items;
}

std::string PictureDescription(const TreeLayout &picture)
{
    std::string step;
    std::string focus;
    const std::vector<TreeTextItem> items = TreeText(picture);
    // A negative focus means that no node is the step's; otherwise it is an index into nodes.
    const std::int32_t stepKey =
        picture.focus >= 0 ? picture.nodes[std::size_t(picture.focus)].key : NoKey;
    for (const TreeTextItem &item : items) {
        // Without the first test, a picture with no step node would match its empty places, whose
        // node is NoKey as well.
        if (item.node != NoKey && item.node == stepKey)
            step = Format(translated(QT_TRANSLATE_NOOP("TreeText", "Шаг у узла %1")), {item.text});
        if (item.focused)
            focus = Format(translated(QT_TRANSLATE_NOOP("TreeText", "Фокус: %1")), {item.text});
    }
    if (!step.empty() && !focus.empty())
        return step + ". " + focus;
    // With neither part present this returns an empty string.
    return step.empty() ? focus : step;
}
