#pragma once

// Every key the program keeps between runs in its settings (kronolis/kronolis.conf in the
// user's configuration folder), each named here once.
namespace SettingsKeys {

// The folder the file dialogs open in: the one last used, while it exists.
inline constexpr char Folder[] = "files/folder";
// Whether the window «Пояснения» is open: set when the user opens or closes it.
inline constexpr char ExplanationsOpen[] = "explanations/open";
// Where the window «Пояснения» was, its frame's top left corner.
inline constexpr char ExplanationsPosition[] = "explanations/position";
// «Метки не только цветом».
inline constexpr char ShapeMarks[] = "view/shapeMarks";
// «Границы поддеревьев».
inline constexpr char SubtreeBounds[] = "view/subtreeBounds";
// «Удалять с заменой на преемника»: true for the successor, false for the predecessor.
inline constexpr char DeleteBySuccessor[] = "actions/deleteBySuccessor";

// «Адрес страницы для ссылок…»: where the web page is published, the base of the links copied.
inline constexpr char PageAddress[] = "links/pageAddress";

} // namespace SettingsKeys
