#include "ui/qt/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <string_view>

namespace ui::qt {

namespace {

// Texts come from outside too: a damaged high-score line is quoted in the error. This many
// characters hold every text of the game's own and enough of a damaged line to find it in the
// file, in a box of a few lines; the rest of a longer text would only hang the box's layout.
constexpr std::size_t ShownCharacters = 300;

bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; // not a UTF-8 continuation byte
}

// The first `count` characters of UTF-8 `text`, or all of it when it is no longer.
std::string_view leading(std::string_view text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (startsCharacter(text[at]) && characters++ == count)
            return text.substr(0, at);
    return text;
}

// A control character would show as nothing, or a NUL cut the text short: each shows as the
// replacement character instead, which the desktop's fonts draw, so a user sees that the text
// holds one, and the rest of the text after it. Line breaks and tabs keep their meaning.
QString withVisibleControls(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t')
            c = QChar(QChar::ReplacementCharacter);
    return text;
}

// The box wraps lines only between words and clips a longer word, so a long run of characters
// without a space gets an invisible break opportunity now and then.
QString withBreaksInLongWords(const QString& text)
{
    constexpr int LongestUnbroken = 32;
    const QChar ZeroWidthSpace(0x200B);
    QString broken;
    int run = 0;
    for (const QChar c : text) {
        broken += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= LongestUnbroken && !c.isHighSurrogate()) {
            broken += ZeroWidthSpace;
            run = 0;
        }
    }
    return broken;
}

QString boxText(std::string_view text)
{
    const std::string_view shown = leading(text, ShownCharacters);
    QString boxed = withVisibleControls(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    if (shown.size() < text.size())
        boxed += QChar(0x2026); // an ellipsis
    return withBreaksInLongWords(boxed);
}

void showBox(QWidget* parent, QMessageBox::Icon icon, std::string_view text)
{
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(boxText(text));
    box.exec();
}

} // namespace

void showErrorBox(QWidget* parent, const std::string& text) { showBox(parent, QMessageBox::Critical, text); }

void showMessageBox(QWidget* parent, const std::string& text) { showBox(parent, QMessageBox::NoIcon, text); }

} // namespace ui::qt
