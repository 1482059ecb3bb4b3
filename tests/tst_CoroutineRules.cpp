/*
 * Scans C++ text for forbidden coroutine forms with regular expressions and bracket counting, and
 * turns the findings into a Qt test. faultsIn() drives the scan: it blanks the text once, then
 * walks forwards from each co_await through its operand and backwards through the brackets around
 * it, and last looks for returned members. Blanking keeps the length and the line breaks, so an
 * offset in the blanked text gives the line in the source. The test class tries the scanner on
 * short snippets and then runs it over the checkout that an environment variable names.
 */
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The forms src/repository/CoroutineRules.h forbids, found in the sources of
// the program, the stand-in server and the tests: an awaited expression that
// makes a lambda, an aggregate or a braced list; a co_await inside an
// initializer's braces; a co_await in the condition of an if, while or
// switch; a co_return of a member. The check reads the text with comments and
// literals blanked; it knows C++ only as far as these forms need (it takes the
// names in a braced aggregate of plain values for numbers or flags).
namespace coroutinerules {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The text with comments, string and character literals replaced by blanks
// (line breaks kept, so that positions keep their line).
QString blanked(const QString &text)
{
    // The tests below read `text` while only `out` is changed, so what is already blanked never
    // alters how the rest is read.
    QString out = text;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Blanks the half-open range [from, to). The callers cap `to` at n.
    const auto blank = [&out](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            if (out[k] != QLatin1Char('\n'))
                out[k] = QLatin1Char(' ');
    };
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('/')) {
            // The line break itself is left for the next round. A comment on the last line has
            // none, and then runs to the end of the text.
            qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('R') && i + 1 < n && text[i + 1] == QLatin1Char('"')
                   && (i == 0 || !isWordChar(text[i - 1]))) {
            // A raw string: R"tag( ... )tag"
            const qsizetype open = text.indexOf(QLatin1Char('('), i);
            // For R"x(a)x" the tag is `x`, so the literal ends at `)x"`, three characters
            // (tag.size() + 2) from where that was found. Quotes and backslashes inside do not
            // count, which is why raw strings are handled before ordinary ones.
            const QString tag = text.mid(i + 2, open - i - 2);
            qsizetype end = text.indexOf(QLatin1Char(')') + tag + QLatin1Char('"'), open);
            end = end < 0 ? n : end + tag.size() + 2;
            blank(i + 1, end);
            i = end;
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && (i == 0 || !text[i - 1].isDigit()))) {
            // A single quote right after a digit does not come here: it separates digits, as in
            // 1'000, and would otherwise swallow code up to the next quote.
            qsizetype k = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal. The line break does, which keeps an unpaired quote from blanking more than
            // its own line.
            while (k < n && text[k] != c && text[k] != QLatin1Char('\n'))
                k += text[k] == QLatin1Char('\\') ? 2 : 1;
            // The step of two can carry k past the end, hence the cap. The quotes themselves stay,
            // unlike those of a raw string.
            blank(i + 1, std::min(k, n));
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// Gives the last position at or before i that is no space, or -1 when there is none.
// wordEndingAt() accepts that -1 and answers an empty word.
qsizetype skipBackSpace(const QString &text, qsizetype i)
{
    while (i >= 0 && text[i].isSpace())
        --i;
    return i;
}

// The word that ends at i (empty when text[i] ends none).
QString wordEndingAt(const QString &text, qsizetype i)
{
    qsizetype start = i;
    while (start >= 0 && isWordChar(text[start]))
        --start;
    return text.mid(start + 1, i - start);
}

// Whether the brace at `open` begins a block (a body, a compound statement)
// rather than an initializer.
bool opensBlock(const QString &text, qsizetype open)
{
    // The decision rests on what stands before the brace: a sign, a known word, a declaration's
    // keyword or a trailing return type. Whatever fits none of these, such as `Row row{`, counts
    // as an initializer.
    const qsizetype before = skipBackSpace(text, open - 1);
    if (before < 0)
        return true;
    const QChar c = text[before];
    // These signs end a parameter list or condition, a statement, another block, a label, or the
    // capture list of a lambda without parameters.
    if (QStringLiteral(");{}:]").contains(c))
        return true;
    if (isWordChar(c)) {
        // Words that can stand directly before a compound statement or between a function's
        // parameter list and its body.
        static const QStringList blockWords{QStringLiteral("else"),     QStringLiteral("do"),
                                            QStringLiteral("try"),      QStringLiteral("const"),
                                            QStringLiteral("override"), QStringLiteral("noexcept"),
                                            QStringLiteral("mutable"),  QStringLiteral("final")};
        const QString word = wordEndingAt(text, before);
        if (blockWords.contains(word))
            return true;
        // A class, struct, enum or namespace body: its keyword starts the line.
        const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), before) + 1;
        // The line examined is the one holding the last text before the brace, so a brace on a
        // line of its own still finds its `struct Row` above.
        static const QRegularExpression declaration(
            QStringLiteral("^\\s*(template\\s*<.*>\\s*)?(class|struct|enum|namespace|union)\\b"));
        if (declaration.match(text.mid(lineStart, before - lineStart + 1)).hasMatch())
            return true;
    }
    // A lambda's trailing return type: `-> QCoro::Task<T> {`.
    if (c == QLatin1Char('>') || isWordChar(c)) {
        const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), before) + 1;
        const QString line = text.mid(lineStart, before - lineStart + 1);
        // The closing parenthesis before the arrow is required, so `[this]() -> QCoro::Task<int>
        // {` opens a block while `QList<int>{` stays an initializer. Without this case every
        // co_await in such a lambda's body would be reported.
        static const QRegularExpression trailing(QStringLiteral("\\)\\s*(mutable\\s*)?->\\s*[\\w:<>, ]+$"));
        if (trailing.match(line).hasMatch())
            return true;
    }
    return false;
}

// The awaited operand that follows `co_await` ending at `from`: names,
// member access, calls and template arguments, balanced. Its end.
qsizetype operandEnd(const QString &text, qsizetype from)
{
    const qsizetype n = text.size();
    qsizetype i = from;
    while (i < n) {
        // Space is passed over between the parts, so an operand may run over several lines.
        while (i < n && text[i].isSpace())
            ++i;
        if (i >= n)
            break;
        const QChar c = text[i];
        if (isWordChar(c) || c == QLatin1Char(':') || c == QLatin1Char('.')) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('>')) {
            // The arrow is taken as a pair; a lone minus falls to the last branch and ends the
            // operand.
            i += 2;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('<')
                   || c == QLatin1Char('{')) {
            // `<` opens template arguments only right after a name.
            if (c == QLatin1Char('<') && (i == 0 || !isWordChar(text[skipBackSpace(text, i - 1)])))
                break;
            const QChar close = c == QLatin1Char('(')   ? QLatin1Char(')')
                                : c == QLatin1Char('[') ? QLatin1Char(']')
                                : c == QLatin1Char('<') ? QLatin1Char('>')
                                                        : QLatin1Char('}');
            // Only brackets of the opening one's own kind are counted. Other kinds inside can be
            // ignored, since in valid code they close before this one does.
            int depth = 0;
            qsizetype k = i;
            for (; k < n; ++k) {
                if (text[k] == c)
                    ++depth;
                else if (text[k] == close && --depth == 0)
                    break;
                // In `co_await a < b;` the semicolon comes before any `>`, so the operand ends in
                // front of the `<`.
                if (c == QLatin1Char('<') && (text[k] == QLatin1Char(';') || text[k] == QLatin1Char(')')))
                    return i;  // a comparison, not template arguments
            }
            // Without a closing bracket k stops at n and the result is n + 1. The loop then ends,
            // and mid() in faultsIn() takes just the text that is there.
            i = k + 1;
        } else {
            break;
        }
    }
    return i;
}

// The text without its braced aggregates of plain values (`{.status = s,
// .stepNo = 2}`: names, member access and numbers), which own nothing.
QString withoutPlainAggregates(QString operand)
{
    // Each member must be named and its value made of word characters and dots, so `{.stepNo = 2}`
    // is removed. `{a, b}` has no names and `{.status = status()}` has parentheses, so their
    // braces remain to be reported.
    static const QRegularExpression plain(
        QStringLiteral("\\{\\s*\\.\\w+\\s*=\\s*[\\w.]+\\s*(,\\s*\\.\\w+\\s*=\\s*[\\w.]+\\s*)*\\}"));
    return operand.remove(plain);
}

int lineOf(const QString &text, qsizetype at)
{
    // Lines count from 1: with two line breaks before the position the answer is 3.
    return int(text.left(at).count(QLatin1Char('\n'))) + 1;
}

// The faults of one file's text, each "line: what".
QStringList faultsIn(const QString &source)
{
    const QString text = blanked(source);
    QStringList faults;
    static const QRegularExpression await(QStringLiteral("\\bco_await\\b"));
    for (auto it = await.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype at = m.capturedStart();
        const qsizetype end = operandEnd(text, m.capturedEnd());
        // Strings are blank and plain aggregates are gone by now, so a brace left in the operand
        // belongs to a lambda, an aggregate or a list.
        if (withoutPlainAggregates(text.mid(m.capturedEnd(), end - m.capturedEnd())).contains(QLatin1Char('{')))
            faults << QStringLiteral("%1: a lambda, aggregate or braced list in an awaited expression")
                          .arg(lineOf(text, at));
        // Outward through the openers around the co_await, up to the block it stands in.
        int depth = 0;
        // Going backwards, a closing bracket raises the depth and its opener lowers it again, so
        // finished groups are skipped. An opener met at depth 0 encloses the co_await. In `if (a)
        // { f(co_await g()); }` the walk meets the parenthesis of f, then the brace, which follows
        // `)` and is a block, and stops before it reaches the if.
        for (qsizetype k = at - 1; k >= 0; --k) {
            const QChar c = text[k];
            if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
                ++depth;
            } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
                if (depth > 0) {
                    --depth;
                    continue;
                }
                if (c == QLatin1Char('{')) {
                    if (opensBlock(text, k))
                        break;
                    faults << QStringLiteral("%1: a co_await inside an initializer's braces").arg(lineOf(text, at));
                    break;
                }
                if (c == QLatin1Char('(')) {
                    // Other parentheses do not end the walk. In `while ((co_await next()).more)`
                    // the inner one has no word before it, and the next one out has `while`.
                    const QString word = wordEndingAt(text, skipBackSpace(text, k - 1));
                    if (word == QLatin1String("if") || word == QLatin1String("while")
                        || word == QLatin1String("switch")) {
                        faults << QStringLiteral("%1: a co_await in the condition of %2")
                                      .arg(lineOf(text, at))
                                      .arg(word);
                        break;
                    }
                }
            } else if (c == QLatin1Char(';') && depth == 0) {
                // A semicolon at depth 0 ends the statement before this one, so nothing further
                // out on that side belongs to the expression.
                break;
            }
        }
    }
    // The semicolon must follow the name directly, so returning a part such as `_answer.data` is
    // allowed. Members are known only by `this->` or by the prefixes `_` and `m_`.
    static const QRegularExpression memberReturn(QStringLiteral("\\bco_return\\s+(this\\s*->\\s*\\w+|_\\w+|m_\\w+)\\s*;"));
    for (auto it = memberReturn.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // These come after all the co_await faults, so the list is not in line order when a file
        // has both kinds.
        faults << QStringLiteral("%1: a co_return of the member %2").arg(lineOf(text, m.capturedStart())).arg(m.captured(1));
    }
    return faults;
}

} // namespace coroutinerules

// A failure in check() points at the scanner, one in theSourcesKeepTheRules() at a source file.
class tst_CoroutineRules : public QObject {
    Q_OBJECT

private slots:
    // The check itself: each forbidden form is found, the allowed forms
    // around it are not.
    void check_data()
    {
        QTest::addColumn<QString>("code");
        // Holds only a part of the message, because check() looks for it inside the fault, which
        // begins with a line number.
        QTest::addColumn<QString>("fault");  // empty: none
        QTest::newRow("awaited call") << "Json j = co_await repo.load(id, QStringLiteral(\"a{\"));" << "";
        QTest::newRow("lambda in an awaited call")
            << "int v = co_await run([this] { return 1; });" << "a lambda, aggregate or braced list";
        QTest::newRow("braced argument") << "co_await DBHelper::updateRawQuery(sql, {a, b});"
                                         << "a lambda, aggregate or braced list";
        QTest::newRow("aggregate argument") << "co_await take(Options{.name = name()});"
                                            << "a lambda, aggregate or braced list";
        QTest::newRow("plain aggregate argument")
            << "co_return co_await write(json, {.status = progress.status, .stepNo = 2, .isSavedDraft = false});" << "";
        QTest::newRow("aggregate argument with a call")
            << "co_await write(json, {.status = status(), .stepNo = 2});" << "a lambda, aggregate or braced list";
        // The conditional expression inside the braces keeps the aggregate from counting as plain,
        // although it stands in the arguments of an inner call.
        QTest::newRow("owning aggregate in a plain call")
            << "co_await router->replace(stepRoute(1, {.qualificationID = ok ? id : 0, .stepNo = 1}));"
            << "a lambda, aggregate or braced list";
        QTest::newRow("named argument") << "const QVariantList params{a, b};\nco_await update(sql, params);" << "";
        QTest::newRow("await in aggregate braces") << "Row row{co_await name(), 1};"
                                                   << "a co_await inside an initializer's braces";
        QTest::newRow("await in designated braces") << "return Row{.name = co_await name()};"
                                                    << "a co_await inside an initializer's braces";
        QTest::newRow("await in a block") << "if (ready) {\n    co_await step();\n}" << "";
        QTest::newRow("await in a lambda body")
            << "auto f = [this]() -> QCoro::Task<int> { co_return co_await one(); };" << "";
        QTest::newRow("await in an if") << "if (co_await isOffline())\n    co_return;"
                                        << "a co_await in the condition of if";
        QTest::newRow("negated await in an if") << "if (!co_await isOffline()) {" << "a co_await in the condition of if";
        QTest::newRow("await in a while") << "while ((co_await next()).more)" << "a co_await in the condition of while";
        QTest::newRow("await in a switch") << "switch (co_await kind()) {" << "a co_await in the condition of switch";
        QTest::newRow("named then tested") << "const bool offline = co_await isOffline();\nif (offline)" << "";
        QTest::newRow("await in a call inside an if's block") << "if (a) { f(co_await g()); }" << "";
        QTest::newRow("member returned") << "co_return _answer;" << "a co_return of the member _answer";
        QTest::newRow("m_ member returned") << "co_return m_answer;" << "a co_return of the member m_answer";
        QTest::newRow("local returned") << "co_return answer;" << "";
        QTest::newRow("member's part returned") << "co_return _answer.data;" << "";
        QTest::newRow("in a comment") << "// if (co_await x) co_return _a;" << "";
        QTest::newRow("in a string") << "QString s = \"if (co_await x)\";" << "";
    }
    void check()
    {
        QFETCH(QString, code);
        QFETCH(QString, fault);
        const QStringList faults = coroutinerules::faultsIn(code);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        } else {
            // Exactly one fault is expected, so a snippet that falls under two rules, or is
            // reported twice, fails as well.
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.first().contains(fault), qPrintable(faults.first()));
        }
    }

    void theSourcesKeepTheRules()
    {
        // The checkout, as CTest names it.
        const QDir root(qEnvironmentVariable("TULVO_SOURCE_DIR"));
        // Stops at once, with the path in the message, when the variable does not lead to a
        // checkout.
        QVERIFY2(root.exists(QStringLiteral("src/repository/CoroutineRules.h")), qPrintable(root.path()));
        QStringList faults;
        int coroutineFiles = 0;
        for (const char *folder : {"src", "tools", "tests", "bench"}) {
            QDirIterator it(root.filePath(QLatin1String(folder)), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // This file spells the forbidden forms out as cases.
                if (path.endsWith(QLatin1String("/tst_CoroutineRules.cpp")))
                    continue;
                QFile file(path);
                // A file that cannot be read fails the test instead of passing as one without
                // faults.
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString source = QString::fromUtf8(file.readAll());
                // This looks at the raw text, so a file that names the words only in a comment is
                // scanned and counted too.
                if (!source.contains(QLatin1String("co_await")) && !source.contains(QLatin1String("co_return")))
                    continue;
                ++coroutineFiles;
                for (const QString &fault : coroutinerules::faultsIn(source))
                    faults << root.relativeFilePath(path) + QLatin1Char(':') + fault;
            }
        }
        // A scan that reached too few files would find no faults and pass, so at least 101 files
        // with coroutines must have been read.
        QVERIFY(coroutineFiles > 100);
        // The faults of all files are gathered first, so that one run shows every place to change.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TULVO_TEST_GUILESS_MAIN(tst_CoroutineRules)
#include "tst_CoroutineRules.moc"
