/*
 * Holds the settings in one constant table and hands it out whole or a row at a time. Both
 * functions refer to the table itself, so nothing is copied.
 */
#include "Settings.h"

namespace {

using enum SettingKind;

// RowOf uses the enum's value as the index, so a row must stand where its enumerator does:
// Language has the value 7 and is row 7, counting from 0. Rows that leave out the last field get
// false.
constexpr SettingRow Rows[] = {
    {Setting::Folder, "folder", "files/folder", nullptr, Text},
    {Setting::ExplanationsOpen, "explanations", "explanations/open", "kronolis.explanations",
     Switch, false},
    {Setting::ExplanationsPosition, "explanationsPosition", "explanations/position", nullptr,
     Place},
    {Setting::ShapeMarks, "shapeMarks", "view/shapeMarks", "kronolis.shapeMarks", Switch, false},
    {Setting::SubtreeBounds, "subtreeBounds", "view/subtreeBounds", "kronolis.subtreeBounds",
     Switch, false},
    {Setting::DeleteBySuccessor, "deleteBySuccessor", "actions/deleteBySuccessor",
     "kronolis.deleteBySuccessor", Switch, false},
    {Setting::PageAddress, "pageAddress", "links/pageAddress", nullptr, Text},
    {Setting::Language, "language", nullptr, "kronolis.language", Text},
    {Setting::Zoom, "zoom", "view/zoom", "kronolis.zoom", Number},
    {Setting::SmoothTransitions, "smoothTransitions", "view/smoothTransitions",
     "kronolis.smoothTransitions", Switch, true},
};

} // namespace

std::span<const SettingRow> Settings()
{
    return Rows;
}

const SettingRow &RowOf(Setting setting)
{
    return Rows[static_cast<std::size_t>(setting)];
}
