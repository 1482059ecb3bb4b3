// One place decides how a text is shown: TulvoLabel (presentation/startup).
// A text from the server, the local store or the user goes on screen as it
// stands; Qt's own text surfaces guess the format from the text instead and
// render markup. So no source of the program outside TulvoLabel's own file
// makes a bare QLabel, sets a text format, sets or shows a tool tip without
// the plain helpers, or opens a message box: a new screen cannot forget it.

#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Rule {
    const char *pattern;
    const char *why;
};

// Each pattern a line of code may not hold (comments are left out first).
const Rule rules[] = {
    {"\\bnew\\s+QLabel\\b", "a bare QLabel guesses rich text: make a TulvoLabel"},
    {"\\bpublic\\s+QLabel\\b", "derive labels from TulvoLabel"},
    {"(^|[^:\\w])QLabel\\s*\\(", "a bare QLabel guesses rich text: make a TulvoLabel"},
    {"\\bQLabel\\s+\\w+\\s*[({;]", "a bare QLabel guesses rich text: make a TulvoLabel"},
    {"\\bsetTextFormat\\s*\\(", "rich text only through TulvoLabel::showOwnRichText"},
    {"(^|[^\\w])setToolTip\\s*\\((?!plainToolTipText\\()", "tool tips through setPlainToolTip"},
    {"\\bQToolTip\\s*::\\s*showText\\b", "tool tips through showPlainToolTip"},
    {"\\bQMessageBox\\b(?!\\s*::\\s*(Icon|Warning|Critical|Information|Question)\\b)",
     "message boxes through showPlainMessageBox"},
    {"\\b(QTextEdit|QTextBrowser)\\b", "a rich text editor: show text with TulvoLabel or QPlainTextEdit"},
    {"\\bQStaticText\\b", "QStaticText guesses rich text: draw the text plain"},
};

// The file that decides (and may use what it wraps).
bool isTheDecidingFile(const QString &relative)
{
    return relative.startsWith(QLatin1String("src/presentation/startup/TulvoLabel."));
}

// The code of a source with its comments and string literals blanked, so
// that a word in a comment or a text is not taken for code.
QString codeOf(const QString &text)
{
    QString code = text;
    enum { Code, Line, Block, String, Char } state = Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/'))
                state = Line;
            else if (c == QLatin1Char('/') && next == QLatin1Char('*'))
                state = Block;
            else if (c == QLatin1Char('"'))
                state = String;
            else if (c == QLatin1Char('\'') && !(i > 0 && code.at(i - 1).isLetterOrNumber()))
                state = Char;
            continue;
        case Line:
            if (c == QLatin1Char('\n'))
                state = Code;
            else
                code[i] = QLatin1Char(' ');
            continue;
        case Block:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                code[i] = code[i + 1] = QLatin1Char(' ');
                ++i;
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                code[i] = QLatin1Char(' ');
            }
            continue;
        case String:
        case Char:
            if (c == QLatin1Char('\\')) {
                code[i] = QLatin1Char(' ');
                if (i + 1 < code.size() && code.at(i + 1) != QLatin1Char('\n'))
                    code[++i] = QLatin1Char(' ');
            } else if (c == QLatin1Char(state == String ? '"' : '\'')) {
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                code[i] = QLatin1Char(' ');
            }
            continue;
        }
    }
    return code;
}

// What the line breaks (with their reasons); empty when it is fine.
QStringList faultsOf(const QString &codeLine)
{
    // Compiled once: compiling each pattern again for every line of every
    // source took nearly all of the test's 14 s.
    static const QList<QRegularExpression> patterns = [] {
        QList<QRegularExpression> compiled;
        for (const Rule &rule : rules)
            compiled << QRegularExpression(QString::fromLatin1(rule.pattern));
        return compiled;
    }();
    QStringList faults;
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        if (patterns.at(i).match(codeLine).hasMatch())
            faults << QString::fromLatin1(rules[i].why);
    }
    return faults;
}

} // namespace

class tst_PlainTextSurfaces : public QObject {
    Q_OBJECT

private slots:
    // The rules catch what they are for and leave the plain forms alone.
    void rule_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("bare label") << "auto *l = new QLabel(this);" << false;
        QTest::newRow("bare label with text") << "_title = new QLabel(title, this);" << false;
        QTest::newRow("label on the stack") << "QLabel label(text);" << false;
        QTest::newRow("label base") << "class Line : public QLabel {" << false;
        QTest::newRow("label base's constructor") << "Line::Line(QWidget *p) : QLabel(p) {}" << false;
        QTest::newRow("rich text") << "label->setTextFormat(Qt::RichText);" << false;
        QTest::newRow("guessed text") << "label->setTextFormat(Qt::AutoText);" << false;
        QTest::newRow("tool tip") << "_card->setToolTip(company);" << false;
        QTest::newRow("own tool tip") << "setToolTip(title);" << false;
        QTest::newRow("shown tool tip") << "QToolTip::showText(pos, text, this);" << false;
        QTest::newRow("message box") << "QMessageBox::warning(nullptr, title, text);" << false;
        QTest::newRow("text editor") << "auto *edit = new QTextEdit(this);" << false;
        QTest::newRow("static text") << "QStaticText text(value);" << false;
        QTest::newRow("program's label") << "auto *l = new TulvoLabel(this);" << true;
        QTest::newRow("label pointer") << "QLabel *textLabel() const { return _label; }" << true;
        QTest::newRow("label cast") << "findChild<QLabel *>(name)" << true;
        QTest::newRow("label's own call") << "return QLabel::sizeHint();" << true;
        QTest::newRow("plain tool tip") << "setPlainToolTip(_card, company);" << true;
        QTest::newRow("action's plain tool tip") << "action->setToolTip(plainToolTipText(name));" << true;
        QTest::newRow("plain message box") << "showPlainMessageBox(QMessageBox::Warning, title, text);" << true;
        QTest::newRow("plain editor") << "new QPlainTextEdit(initial, this);" << true;
        QTest::newRow("word in a comment") << "x = 1; // a bare QLabel(...) guesses" << true;
        QTest::newRow("word in a text") << "name = \"new QLabel(\";" << true;
    }
    void rule()
    {
        QFETCH(QString, line);
        QFETCH(bool, allowed);
        const QStringList faults = faultsOf(codeOf(line));
        QVERIFY2(faults.isEmpty() == allowed, qPrintable(faults.join(QStringLiteral("; "))));
    }

    void everySourceShowsOutsideTextAsText()
    {
        const QDir root(qEnvironmentVariable("TULVO_SOURCE_DIR"));
        QVERIFY2(root.exists(QStringLiteral("src/presentation")), qPrintable(root.path()));
        QStringList faults;
        int files = 0;
        QDirIterator it(root.filePath(QStringLiteral("src")), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = root.relativeFilePath(path);
            if (isTheDecidingFile(relative))
                continue;
            ++files;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(relative));
            const QStringList lines = codeOf(QString::fromUtf8(file.readAll())).split(QLatin1Char('\n'));
            for (int n = 0; n < lines.size(); ++n)
                for (const QString &why : faultsOf(lines.at(n)))
                    faults << QStringLiteral("%1:%2: %3").arg(relative).arg(n + 1).arg(why);
        }
        QVERIFY(files > 300);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TULVO_TEST_GUILESS_MAIN(tst_PlainTextSurfaces)
#include "tst_PlainTextSurfaces.moc"
