#include "MainWindowFixture.h"
#include "ProgramLook.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>
#include <climits>

namespace {

using WindowLook = MainWindowTest;

// Where a group box's frame and caption stand, in the box's own pixels.
constexpr int FrameLine = 6;
constexpr int CaptionLeft = 7; // the caption's room starts here
constexpr int CaptionRoom = 2; // on either side of the text

struct Ink
{
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};

// The pixels of the caption's text: everything in the caption's place that is not background.
Ink captionInk(const QImage &box, QRect place, QRgb background)
{
    Ink ink;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            if (box.pixel(x, y) == background)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TEST_F(WindowLook, GroupCaptionsStandWholeOnTheFrameLine)
{
    click(button("Button1")); // the action choice enabled, so its caption is drawn in both states
    for (QGroupBox *group : {find<QGroupBox>("GroupBox2"), find<QGroupBox>("GroupBox3"),
                             find<QGroupBox>("RadioGroup1")}) {
        for (bool enabled : {true, false}) {
            group->setEnabled(enabled);
            SCOPED_TRACE(group->title().toStdString() + (enabled ? " enabled" : " disabled"));
            const QImage box = group->grab().toImage();
            const QRgb line = group->palette().color(QPalette::Mid).rgb();
            const QRgb background = group->palette().color(QPalette::Window).rgb();
            const int width = box.width(), height = box.height();
            const QFontMetrics metrics(group->font());

            // The frame's sides and bottom; its corners are rounded, lighter than the line.
            for (int y = FrameLine + 2; y < height - 2; ++y) {
                ASSERT_EQ(box.pixel(0, y), line) << y;
                ASSERT_EQ(box.pixel(width - 1, y), line) << y;
            }
            for (int x = 2; x < width - 2; ++x)
                ASSERT_EQ(box.pixel(x, height - 1), line) << x;
            EXPECT_NE(box.pixel(0, FrameLine), line);
            EXPECT_NE(box.pixel(0, FrameLine), background);
            EXPECT_EQ(box.pixel(0, FrameLine - 1), background);

            // The top line runs from the corner to the caption's room, which is broken out of it
            // for the text and a space after it, and on to the other corner.
            for (int x = 2; x < CaptionLeft; ++x)
                ASSERT_EQ(box.pixel(x, FrameLine), line) << x;
            int roomEnd = width - 3; // where the line starts again after the caption
            while (roomEnd > CaptionLeft && box.pixel(roomEnd - 1, FrameLine) == line)
                --roomEnd;
            const int room = roomEnd - CaptionLeft;
            EXPECT_NEAR(room, metrics.horizontalAdvance(group->title() + u' ') + 2 * CaptionRoom,
                        1);
            for (int x : {CaptionLeft, CaptionLeft + 1, roomEnd - 2, roomEnd - 1})
                EXPECT_EQ(box.pixel(x, FrameLine), background) << x;

            // The text stands across the line, whole: not cut at the box's top, as wide as it is.
            const Ink ink =
                captionInk(box, QRect(CaptionLeft, 0, room, metrics.height()), background);
            EXPECT_GT(ink.top, 0);
            EXPECT_LT(ink.top, FrameLine);
            EXPECT_GT(ink.bottom, FrameLine);
            EXPECT_LT(ink.bottom, metrics.height());
            EXPECT_GE(ink.left, CaptionLeft + CaptionRoom);
            EXPECT_LT(ink.right, roomEnd - CaptionRoom);
            EXPECT_GE(ink.right - ink.left + 1, metrics.horizontalAdvance(group->title()) - 2);
        }
    }
}

TEST_F(WindowLook, PopupWindowsHaveTheProgramsFont)
{
    const QFont program = ProgramFont();
    QMessageBox errorBox(QMessageBox::Critical, QStringLiteral("Kronolis"),
                         QStringLiteral("Ошибка"), QMessageBox::Ok, form.get());
    for (QWidget *popup :
         std::initializer_list<QWidget *>{find<QMenu>("N1"), find<QMenu>("N2"), &errorBox}) {
        popup->ensurePolished();
        EXPECT_EQ(popup->font().family(), program.family()) << popup->metaObject()->className();
        EXPECT_EQ(popup->font().pixelSize(), program.pixelSize());
    }
}

} // namespace
