// The control ids the dialog classes name, read from their headers: along
// every chain of classes (a dialog, its layers, CTestDialog) a name stands
// for one id and an id has one name, so that no dialog says 11751 where its
// base says 1178 for the same "mA", nor calls the base's 1102 by a second
// name.
#include "QtTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <optional>

namespace dialogidstest {
// One class of the headers: its base (the layer of a CStepDialog, the
// family's base of a CSignalStepDialog) and its constants as written.
struct ClassIds
{
    QString base;
    QString header;
    std::map<QString, QString> constants; // name -> expression
};
using Classes = std::map<QString, ClassIds>;

// The body of the class whose opening brace is at `open`.
QString bodyFrom(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return text.mid(open, i - open + 1);
    }
    return text.mid(open);
}

void readHeader(const QString &path, Classes &classes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression kClass(
        QStringLiteral(R"(^(?:class|struct) (C\w+)\s*(?::\s*public ([^\n{]+))?\s*\{)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression kConstant(
        QStringLiteral(R"(static constexpr int (k\w+)\s*=\s*([^;]+);)"));
    for (auto match = kClass.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        ClassIds ids;
        ids.header = QFileInfo(path).fileName();
        ids.base = m.captured(2).trimmed();
        // A step dialog derives from its layer; the signal-limit family's
        // step dialogs from the family's base.
        static const QRegularExpression kStep(QStringLiteral(R"(^CStepDialog<(\w+),)"));
        if (const auto step = kStep.match(ids.base); step.hasMatch())
            ids.base = step.captured(1);
        if (ids.base.startsWith(QLatin1String("CSignalStepDialog<")))
            ids.base = QStringLiteral("CSignalLimitDialog");
        const QString body = bodyFrom(text, m.capturedEnd() - 1);
        for (auto c = kConstant.globalMatch(body); c.hasNext();) {
            const QRegularExpressionMatch constant = c.next();
            ids.constants[constant.captured(1)] = constant.captured(2).simplified();
        }
        classes[m.captured(1)] = ids;
    }
}

// The class and its bases, the class first.
QStringList chainOf(const Classes &classes, const QString &name)
{
    QStringList chain;
    for (auto it = classes.find(name); it != classes.end() && !chain.contains(it->first);
         it = classes.find(it->second.base))
        chain << it->first;
    return chain;
}

std::optional<int> valueOf(const Classes &classes,
                           const QString &owner,
                           const QString &expression,
                           int depth = 0);

// The value of `name` as the class `owner` sees it: its own or a base's.
std::optional<int> lookUp(const Classes &classes,
                          const QString &owner,
                          const QString &name,
                          int depth)
{
    for (const QString &cls : chainOf(classes, owner)) {
        const auto &constants = classes.at(cls).constants;
        if (const auto it = constants.find(name); it != constants.end())
            return valueOf(classes, cls, it->second, depth + 1);
    }
    return std::nullopt;
}

// A literal, a constant (of the chain or qualified), or a constant plus a
// literal; none for what the test cannot read (a member of a struct).
std::optional<int> valueOf(const Classes &classes,
                           const QString &owner,
                           const QString &expression,
                           int depth)
{
    if (depth > 16)
        return std::nullopt;
    bool number = false;
    const int literal = expression.toInt(&number);
    if (number)
        return literal;
    static const QRegularExpression kSum(QStringLiteral(R"(^(\S+)\s*\+\s*(\d+)$)"));
    if (const auto sum = kSum.match(expression); sum.hasMatch()) {
        const auto first = valueOf(classes, owner, sum.captured(1), depth + 1);
        return first ? std::optional<int>(*first + sum.captured(2).toInt()) : std::nullopt;
    }
    static const QRegularExpression kQualified(QStringLiteral(R"(^(C\w+)::(k\w+)$)"));
    if (const auto q = kQualified.match(expression); q.hasMatch())
        return lookUp(classes, q.captured(1), q.captured(2), depth);
    if (expression.startsWith('k'))
        return lookUp(classes, owner, expression, depth);
    return std::nullopt;
}

Classes dialogClasses()
{
    // The sources lie beside the resources the tests are given.
    const QDir src(QStringLiteral(TESSEL_RESOURCES_DIR "/../src"));
    Classes classes;
    for (const QString &header : QDir(src.filePath("dialogs")).entryList({"*.h"}, QDir::Files))
        readHeader(src.filePath("dialogs/" + header), classes);
    readHeader(src.filePath("widgets/TemplateDialog.h"), classes);
    return classes;
}
} // namespace dialogidstest

class DialogIdsTest : public QObject
{
    Q_OBJECT

private slots:
    // The reader sees what it checks: the layers, their constants and
    // the chains of the dialogs.
    void theHeadersAreRead()
    {
        using namespace dialogidstest;
        const Classes classes = dialogClasses();
        QVERIFY(classes.size() > 40);
        QCOMPARE(chainOf(classes, "CBreakdownDialog"),
                 QStringList({"CBreakdownDialog",
                              "CCmTrLmDialog",
                              "CCmTrDialog",
                              "CTesselCommonDialog",
                              "CTestDialog",
                              "CTemplateDialog"}));
        QCOMPARE(chainOf(classes, "CPHASDialog").value(1), QStringLiteral("CSignalLimitDialog"));
        QCOMPARE(valueOf(classes, "CTestDialog", "kPolarityPlus"), std::optional<int>(1102));
        QCOMPARE(valueOf(classes, "CCmTrDialog", "kLowCombo"), std::optional<int>(1024));
    }

    // Along every chain a name is declared once, and a control id (1000
    // and up: the small numbers are counts and radio values) has one name.
    void everyIdHasOneNameAndOneValue()
    {
        using namespace dialogidstest;
        const Classes classes = dialogClasses();
        QStringList problems;
        for (const auto &[name, ids] : classes) {
            std::map<QString, QString> declaredIn; // name -> class
            std::map<int, QString> nameOf;         // id -> "class::name"
            for (const QString &cls : chainOf(classes, name)) {
                for (const auto &[constant, expression] : classes.at(cls).constants) {
                    if (const auto it = declaredIn.find(constant); it != declaredIn.end())
                        problems << name + ": " + constant + " in " + it->second + " and " + cls;
                    declaredIn.emplace(constant, cls);
                    const auto value = valueOf(classes, cls, expression);
                    if (!value || *value < 1000)
                        continue;
                    const QString here = cls + "::" + constant;
                    const auto [at, fresh] = nameOf.emplace(*value, here);
                    if (!fresh && !at->second.endsWith("::" + constant))
                        problems << name + ": " + QString::number(*value) + " is " + at->second
                                        + " and " + here;
                }
            }
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

TESSEL_QTEST_MAIN(DialogIdsTest)
#include "DialogIdsTest.moc"
