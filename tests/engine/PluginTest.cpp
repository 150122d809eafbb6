// SPDX-License-Identifier: MIT
// The engine as the programs get it: the plugin found by class identity, QString texts in and
// out, statuses and messages across the interface.
#include "Engine.h"
#include "QorveVMClassId.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <future>
#include <ostream>
#include <thread>

namespace {

// Drives the engine through the interface that programs use and checks its answers, failure
// messages and statuses. Most suites share a fixture that holds an engine made by class identity
// and turns a thrown failure into a text, so that one comparison covers answers and failures
// alike. StopTest instead loads the plugin from the program's own directory and holds a bare
// instance, where a failure comes back as a status with its message in a reply. The Invoke calls
// only queue their statements, so the tests read the effects through a later GetMember. Main sets
// up the application object before any of this runs.
const QString ResultName = QStringLiteral("QorveCalculatorResult");

// Converts to UTF-8, so an answer can be compared with the escaped bytes in the tables and
// GoogleTest prints a mismatch readably. The length travels with the string, so a NUL inside does
// not cut it.
std::string text(const QString &value)
{
    return value.toStdString();
}

// GoogleTest accepts only letters, digits and "_" in a case name, so anything else becomes "_":
// "the divisor's sign" gives "the_divisor_s_sign". Names must be unique within a suite, so two
// descriptions may not differ in punctuation alone.
std::string caseName(const char *description)
{
    std::string name;
    // The cast to unsigned char matters: isalnum is undefined for a negative char, which a byte
    // past ASCII can be.
    for (const char *character = description; *character; ++character)
        name += std::isalnum(static_cast<unsigned char>(*character)) ? *character : '_';
    return name;
}

// Deliberately not derived from testing::Test: the suites add either Test or TestWithParam
// themselves, and a second Test base would make the fixture ambiguous. GoogleTest builds a fixture
// object per test, so each test creates its own engine.
class PluginFixture {
protected:
    PluginFixture()
        : engine(foundations::Engine::create(foundations::QorveVMClassId))
    {
    }

    // The answer, or "failure: " and the message.
    template <typename Call> QString outcome(Call &&call)
    {
        // Only the interface's own error becomes a text. Any other exception passes through and
        // GoogleTest reports it as a failure of the test.
        try {
            return call();
        } catch (const foundations::RuntimeError &error) {
            return QStringLiteral("failure: ") + error.message();
        }
    }

    foundations::Engine engine;
};

struct CalculationCase {
    const char *name;
    const char *object;
    const char *member;
    const char *params;
    // Written in UTF-8, with the angle brackets that the engine puts around an answer.
    const char *expected; // an answer, or "failure: " and the message
};

// gtest names the case by its row, not by its bytes.
void PrintTo(const CalculationCase &row, std::ostream *out)
{
    *out << row.name;
}

// PluginFixture comes first in the base list, so the engine exists before the constructor body
// uses it. The result reference has to be made before a calculation can name it.
class Calculation : public PluginFixture, public testing::TestWithParam<CalculationCase> {
protected:
    Calculation() { engine.NewReference(ResultName); }
};

TEST_P(Calculation, AnswersAsTheCalculatorSendsIt)
{
    const CalculationCase &row = GetParam();
    const QString actual = outcome([&] {
        return engine.EvaluateMember(QString::fromUtf8(row.object), QString::fromUtf8(row.member),
            QString::fromUtf8(row.params), ResultName);
    });
    EXPECT_EQ(text(actual), row.expected) << row.object << " " << row.member << " " << row.params;
    // After a failure there is no answer to compare with the reference, so what it holds then is
    // left unchecked.
    if (!actual.startsWith(QStringLiteral("failure: "))) {
        EXPECT_EQ(engine.GetMember(ResultName, QStringLiteral("value"), QString()), actual)
            << "the result reference keeps the answer";
    }
}

// The operator arrives in brackets here, "<+>", while the Statement rows send it bare; both
// spellings must work. An equals without an operation sends "<>" as object and member, and the
// params come back as the answer. For the remainder, -7 = 3 * -3 + 2, so the answer is 2 and not
// -1.
INSTANTIATE_TEST_SUITE_P(Calculator, Calculation,
    testing::Values(CalculationCase { "addition", "<12>", "<+>", "<3>", "<15>" },
        CalculationCase { "decimal addition is exact", "<0.1>", "<+>", "<0.2>", "<0.3>" },
        CalculationCase { "a third", "<1>", "</>", "<3>", "<0.33333333333333333333333333333333>" },
        CalculationCase { "two thirds round half to even", "<2>", "</>", "<3>",
            "<0.66666666666666666666666666666667>" },
        CalculationCase { "an eighth ends", "<1>", "</>", "<8>", "<0.125>" },
        CalculationCase { "a trailing point", "<5.>", "<*>", "<2>", "<10>" },
        CalculationCase { "negative decimals", "<-12.57>", "<+>", "<3.2>", "<-9.37>" },
        CalculationCase { "decimal remainder", "<7.5>", "<%>", "<2>", "<1.5>" },
        CalculationCase { "remainder follows the divisor's sign", "<-7>", "<%>", "<3>", "<2>" },
        CalculationCase { "equals shows the number", "<>", "<>", "<12>", "<12>" },
        CalculationCase { "equals shows zero", "<>", "<>", "<0>", "<0>" },
        CalculationCase { "trailing zeros go", "<1.50>", "<+>", "<1>", "<2.5>" },
        CalculationCase { "no negative zero", "<0.5>", "<->", "<0.5>", "<0>" },
        CalculationCase {
            "division by zero", "<5>", "</>", "<0>", "failure: Cannot divide by zero" },
        CalculationCase { "zero by zero", "<0>", "</>", "<0>", "failure: Result is undefined" },
        CalculationCase {
            "a text is quoted", "<abc>", "<+>", "<1>", "failure: \"abc\" is not a number" },
        CalculationCase {
            "an empty operand", "<5>", "<+>", "<>", "failure: The empty text is not a number" }),
    [](const testing::TestParamInfo<CalculationCase> &info) { return caseName(info.param.name); });

// A row serves three operations, and each uses only some of the fields; those it ignores are left
// empty.
struct StatementCase {
    const char *name;
    const char *operation; // "GetMember", "EvaluateMember" or "EvaluateString"
    const char *object;
    // Not used by EvaluateString.
    const char *member;
    // Holds the program for EvaluateString and is not used by GetMember.
    const char *params;
    const char *expected;
};

void PrintTo(const StatementCase &row, std::ostream *out)
{
    *out << row.name;
}

// x holds "héllo" with the field color "red".
class Statement : public PluginFixture, public testing::TestWithParam<StatementCase> {
protected:
    Statement()
    {
        // Both references must exist before the statements below use them: x is the subject of the
        // rows, r takes their results so that storing an answer leaves x alone.
        engine.NewReference(QStringLiteral("x"));
        engine.NewReference(QStringLiteral("r"));
        engine.EvaluateMember(
            QStringLiteral("x"), QStringLiteral("set"), QStringLiteral("<h\u00e9llo>"), QString());
        // Setting a member that the engine does not define itself stores a field, which the rows
        // read back as "x.color" or, inside a program, as plain "color".
        engine.EvaluateMember(
            QStringLiteral("x"), QStringLiteral("color"), QStringLiteral("<red>"), QString());
    }

    QString run(const StatementCase &row)
    {
        const QString object = QString::fromUtf8(row.object);
        const QString member = QString::fromUtf8(row.member);
        const QString params = QString::fromUtf8(row.params);
        // Made a std::string so that == compares the characters; on two char pointers it would
        // compare addresses.
        const std::string operation = row.operation;
        if (operation == "GetMember")
            return engine.GetMember(object, member, QStringLiteral("r"));
        if (operation == "EvaluateMember")
            return engine.EvaluateMember(object, member, params, QStringLiteral("r"));
        // Anything that is not one of the two names above ends here, a misspelt operation
        // included. The object is what "this" means in the program.
        return engine.EvaluateString(object, params, QStringLiteral("r"));
    }
};

TEST_P(Statement, AnswersThroughTheInterface)
{
    const StatementCase &row = GetParam();
    EXPECT_EQ(text(outcome([&] { return run(row); })), row.expected)
        << row.operation << " " << row.object << " " << row.member << " " << row.params;
}

// Some literals are split in two because a hex escape takes in all hex digits that follow: "\x80a"
// would be read as one escape, so the "a" starts a new literal. In "this.length * 2 & color" the
// join binds loosest: 5 * 2 is 10, joined with "red" gives "10red". Syntax error positions count
// from 1, spaces included, which puts the "*" of "1 + * 2" at character 5. A program ending in an
// assignment answers with a text that is empty, without brackets.
INSTANTIATE_TEST_SUITE_P(Language, Statement,
    testing::Values(
        StatementCase { "length counts characters", "GetMember", "x", "length", "", "<5>" },
        StatementCase { "upper beyond ASCII", "GetMember", "x", "upper", "", "<H\xC3\x89LLO>" },
        StatementCase { "a field", "GetMember", "x", "color", "", "<red>" },
        StatementCase { "a character beyond 16 bits is one character", "GetMember",
            "<\xF0\x9F\x98\x80>", "length", "", "<1>" },
        StatementCase { "join keeps the text", "EvaluateMember", "x", "&", "<\xE2\x82\xAC>",
            "<h\xC3\xA9llo\xE2\x82\xAC>" },
        StatementCase { "a comparison", "EvaluateMember", "<10>", ">", "<9>", "<true>" },
        StatementCase {
            "right counts characters", "EvaluateMember", "x", "right", "<4>", "<\xC3\xA9llo>" },
        StatementCase { "find counts a character beyond 16 bits as one", "EvaluateMember",
            "<\xF0\x9F\x98\x80"
            "a>",
            "find", "<a>", "<2>" },
        StatementCase { "a program calls members with params", "EvaluateString", "x", "",
            "this.left(2).upper & 2 ^ 3",
            "<H\xC3\x89"
            "8>" },
        StatementCase {
            "a program", "EvaluateString", "x", "", "this.length * 2 & color", "<10red>" },
        StatementCase {
            "a program ending in an assignment", "EvaluateString", "", "", "x := <a>", "" },
        StatementCase { "a program beyond ASCII", "EvaluateString", "x", "",
            "<\xC3\xA9>.upper & this & <\xF0\x9F\x98\x80>",
            "<\xC3\x89h\xC3\xA9llo\xF0\x9F\x98\x80>" },
        StatementCase { "a syntax error with its position", "EvaluateString", "", "", "1 + * 2",
            "failure: Syntax error at character 5: expected an operand, found \"*\"" },
        StatementCase { "an unknown member of a value", "GetMember", "<abc>", "size", "",
            "failure: The value \"abc\" has no member \"size\"" },
        StatementCase { "an unknown reference is named", "GetMember", "nobody", "value", "",
            "failure: There is no reference named \"nobody\"" }),
    [](const testing::TestParamInfo<StatementCase> &info) { return caseName(info.param.name); });

// For the tests that need an engine but no table of rows.
class PluginTest : public PluginFixture, public testing::Test { };

TEST_F(PluginTest, VersionNamesTheEngine)
{
    EXPECT_EQ(text(engine.Version()), "QorveVM 1.0.0");
    // Version answers with the bare text, while the same text read as a member is a value and so
    // comes in brackets.
    EXPECT_EQ(text(engine.GetMember(QStringLiteral("Qorve"), QStringLiteral("version"), QString())),
        "<" + text(engine.Version()) + ">");
}

TEST_F(PluginTest, EditorSetsAndReadsAReference)
{
    engine.NewReference(QStringLiteral("x"));
    // The result goes to the reference that is being set, so object and result are the same one;
    // the read below does this too. Neither may disturb the value.
    EXPECT_EQ(text(engine.EvaluateMember(QStringLiteral("x"), QStringLiteral("set"),
                  QStringLiteral("<5>"), QStringLiteral("x"))),
        "<5>");
    EXPECT_EQ(
        text(engine.GetMember(QStringLiteral("x"), QStringLiteral("value"), QStringLiteral("x"))),
        "<5>");
}

TEST_F(PluginTest, FailureComesBackAsAFailingStatusWithItsMessage)
{
    // Written out instead of using outcome(), which keeps only the message: the status and the
    // operation's name are checked too.
    try {
        engine.NewReference(QStringLiteral("1x"));
        // Leaves the test at once, so an accepted name cannot pass unnoticed for want of an
        // exception.
        FAIL() << "a bad reference name was accepted";
    } catch (const foundations::RuntimeError &error) {
        EXPECT_LT(error.status(), 0);
        EXPECT_EQ(error.operation(), QStringLiteral("NewReference"));
        // Only the start is compared, so the message may go on to explain what a valid name is.
        EXPECT_TRUE(
            error.message().startsWith(QStringLiteral("\"1x\" is not a valid reference name")))
            << text(error.message());
    }
}

TEST_F(PluginTest, MessageKeepsTheWholeTextItQuotesEvenPastANulCharacter)
{
    // Joined from pieces with QChar(0), so that the NUL is a real character of the text with "b"
    // after it.
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    const QString actual = outcome([&] {
        return engine.EvaluateMember(QLatin1Char('<') + withNul + QLatin1Char('>'),
            QStringLiteral("+"), QStringLiteral("<1>"), QString());
    });
    // Both sides are strings that know their length. Compared with a char pointer, the expected
    // text would end at the NUL and the "b" would go unchecked.
    EXPECT_EQ(text(actual),
        text(QStringLiteral("failure: \"") + withNul + QStringLiteral("\" is not a number")));
}

TEST_F(PluginTest, InvokedStatementsAreSeenByTheNextOperation)
{
    engine.NewReference(QStringLiteral("total"));
    // The three statements are queued and run in order: 1 is set, then 41 added, which gives 42.
    // The division fails only when it runs, so the call that queues it does not throw.
    engine.InvokeMember(QStringLiteral("total"), QStringLiteral("set"), QStringLiteral("<1>"));
    engine.InvokeString(QStringLiteral("total"), QStringLiteral("this := this + 41"));
    engine.InvokeString(QString(), QStringLiteral("1 / 0"));
    // Waits for the queue before it reads, so it sees the effect of the statements above.
    EXPECT_EQ(text(engine.GetMember(QStringLiteral("total"), QStringLiteral("value"), QString())),
        "<42>");
    // Exactly one failure: the division is counted, and the two statements before it are not.
    EXPECT_EQ(
        text(engine.GetMember(QStringLiteral("Qorve"), QStringLiteral("failures"), QString())),
        "<1>");
    EXPECT_EQ(
        text(engine.GetMember(QStringLiteral("Qorve"), QStringLiteral("lasterror"), QString())),
        "<Cannot divide by zero>");
}

TEST_F(PluginTest, MalformedInvocationFailsAtOnce)
{
    // The syntax is checked during the call, unlike the division by zero above, which shows up
    // only in the failure count. InvokeString gives no answer, so the empty QString serves as one;
    // if the program were accepted, the comparison would fail on it. "(1" has two characters, so
    // its end is at position 3.
    EXPECT_EQ(text(outcome([&] {
        engine.InvokeString(QString(), QStringLiteral("(1"));
        return QString();
    })),
        "failure: Syntax error at character 3: expected \")\", found the end of the program");
}

// Texts past their bounds through the interface: refused with the core's own message, whether
// the shell can tell from the length in UTF-16 units or only the core from the UTF-8 bytes.
struct BoundCase {
    const char *name;
    QString object;
    QString params; // a program
    QString resultName;
    // Without the "failure: " prefix, which the test adds.
    QString expected; // the failure's message
};

void PrintTo(const BoundCase &row, std::ostream *out)
{
    *out << row.name;
}

class TextBound : public PluginFixture, public testing::TestWithParam<BoundCase> { };

TEST_P(TextBound, IsRefusedWithTheCoresMessage)
{
    const BoundCase &row = GetParam();
    const QString actual
        = outcome([&] { return engine.EvaluateString(row.object, row.params, row.resultName); });
    // The whole message is compared, so a bound that is noticed in a different place must still
    // give the same wording.
    EXPECT_EQ(text(actual), text(QStringLiteral("failure: ") + row.expected));
}

const QString TextTooLong = QStringLiteral("The text is longer than the limit of 16 MiB");
const QString ProgramTooLong = QStringLiteral("The program is longer than the limit of 1 MiB");
// QString counts UTF-16 units, the engine's bounds count UTF-8 bytes. An ASCII letter is one of
// each, but U+00E9 is one unit and two bytes, so a text can be within the bound in units and past
// it in bytes.
constexpr qsizetype ValueUnits = 16 * 1024 * 1024;
constexpr qsizetype ProgramUnits = 1024 * 1024;

// The units count the value alone; the two brackets come on top. literalOf(ValueUnits + 1, 'a') is
// therefore ValueUnits + 3 units long, the length that the rows with an unbracketed text use.
QString literalOf(qsizetype units, QChar character)
{
    return QLatin1Char('<') + QString(units, character) + QLatin1Char('>');
}

// The message quotes only the beginning of a long name: the rows pass its first 60 characters,
// also where each of them takes two bytes.
QString nameTooLong(const QString &start)
{
    return QStringLiteral("The reference name \"") + start
        + QStringLiteral("...\" is longer than the limit of 255 characters");
}

// The rows past the bound only in bytes take half the bound plus one: 8,388,609 times two bytes is
// 16,777,218, two more than 16 MiB. The name of 200 such characters takes 400 bytes. Where two
// bounds are broken at once the expected message fixes the order: the object is reported before
// the program, and a result name past the value bound gets the general message, not the one about
// names.
INSTANTIATE_TEST_SUITE_P(Bounds, TextBound,
    testing::Values(BoundCase { "a value past the bound in units", literalOf(ValueUnits + 1, 'a'),
                        QStringLiteral("1"), QString(), TextTooLong },
        BoundCase { "a value within the bound in units, past it in bytes",
            literalOf(ValueUnits / 2 + 1, QChar(0x00E9)), QStringLiteral("1"), QString(),
            TextTooLong },
        BoundCase { "a program past the bound in units", QString(), QString(ProgramUnits + 1, ' '),
            QString(), ProgramTooLong },
        BoundCase { "a program within the bound in units, past it in bytes", QString(),
            QString(ProgramUnits / 2 + 1, QChar(0x00E9)), QString(), ProgramTooLong },
        BoundCase { "an object past the bound before a program past its own",
            QString(ValueUnits + 3, 'a'), QString(ProgramUnits + 1, ' '), QString(), TextTooLong },
        BoundCase { "a result name past the name bound", QString(), QStringLiteral("1"),
            QString(300, 'n'), nameTooLong(QString(60, 'n')) },
        BoundCase { "a result name past the name bound in bytes only", QString(),
            QStringLiteral("1"), QString(200, QChar(0x00E9)),
            nameTooLong(QString(60, QChar(0x00E9))) },
        BoundCase { "a result name past the value bound", QString(), QStringLiteral("1"),
            QString(ValueUnits + 3, 'n'), TextTooLong }),
    [](const testing::TestParamInfo<BoundCase> &info) { return caseName(info.param.name); });

// Texts around the shell's own short cut for ASCII reach the engine exactly as before.
struct ExactTextCase {
    const char *name;
    QString value;
    const char *length; // as the engine counts characters
    // Differs from the value only where the conversion to UTF-8 cannot keep a character, as with a
    // lone surrogate.
    QString answer; // the value as it comes back
};

void PrintTo(const ExactTextCase &row, std::ostream *out)
{
    *out << row.name;
}

class ExactText : public PluginFixture, public testing::TestWithParam<ExactTextCase> { };

TEST_P(ExactText, ReachesTheEngineAsItWas)
{
    // A literal works as the object itself, so no reference is needed: its length shows how many
    // characters arrived, its value which ones.
    const ExactTextCase &row = GetParam();
    const QString literal = QLatin1Char('<') + row.value + QLatin1Char('>');
    EXPECT_EQ(text(engine.GetMember(literal, QStringLiteral("length"), QString())),
        std::string("<") + row.length + ">");
    EXPECT_EQ(engine.GetMember(literal, QStringLiteral("value"), QString()),
        QLatin1Char('<') + row.answer + QLatin1Char('>'));
}

// The last character is part of the count: 126 units are 125 letters and the one given. The count
// must be at least 1.
QString withLast(qsizetype units, QChar last)
{
    return QString(units - 1, 'a') + last;
}

// With its brackets, 126 letters make 128 units and 127 make 129, one row on either side of the
// edge. The text ending in U+00E9 also has 128 units, but 129 bytes, and its only character past
// ASCII stands just before the closing bracket, where a check that ended early would miss it.
INSTANTIATE_TEST_SUITE_P(Texts, ExactText,
    testing::Values(ExactTextCase { "ASCII filling the short cut", QString(126, 'a'), "126",
                        QString(126, 'a') },
        ExactTextCase {
            "ASCII just past the short cut", QString(127, 'a'), "127", QString(127, 'a') },
        ExactTextCase { "a last character past ASCII", withLast(126, QChar(0x00E9)), "126",
            withLast(126, QChar(0x00E9)) },
        ExactTextCase { "a NUL character", QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
            "3", QStringLiteral("a") + QChar(0) + QStringLiteral("b") },
        ExactTextCase { "a lone surrogate arrives as a question mark, as Qt converts it",
            QString(1, QChar(0xD800)), "1", QStringLiteral("?") }),
    [](const testing::TestParamInfo<ExactTextCase> &info) { return caseName(info.param.name); });

// The instance itself, as foundations holds it: Stop is not one of the operations.
class StopTest : public testing::Test {
protected:
    StopTest()
    {
        QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/qorvevm"));
        // When the plugin cannot be loaded, instance() gives null, the cast passes the null on,
        // and the member stays empty for the tests to check. The loader may go out of scope here:
        // destroying a QPluginLoader does not unload the plugin, so the instance's code stays in
        // memory.
        auto *factory = qobject_cast<foundations::ComponentFactory *>(loader.instance());
        if (factory)
            instance = factory->createInstance();
    }

    foundations::Status call(const std::function<foundations::Status(foundations::Reply &)> &op)
    {
        return op(reply);
    }

    std::unique_ptr<foundations::QorveVMInterface> instance;
    // Each call writes its outcome here, so a message has to be read before the next call is made.
    foundations::Reply reply;
};

const QString Stopped = QStringLiteral("The engine has stopped and runs no more statements");

TEST_F(StopTest, EveryCallAfterStopFailsWithAMessage)
{
    // An ASSERT, not an EXPECT: it leaves the test before the empty pointer is used.
    ASSERT_TRUE(instance) << "the plugin beside the test gave no instance";
    instance->Stop();
    // A second Stop must do no harm and leave the failures below as they are.
    instance->Stop();
    EXPECT_TRUE(foundations::failed(instance->NewReference(QStringLiteral("x"), reply)));
    EXPECT_EQ(text(reply.message), text(Stopped));
    EXPECT_TRUE(foundations::failed(instance->EvaluateMember(
        QStringLiteral("<12>"), QStringLiteral("<+>"), QStringLiteral("<3>"), QString(), reply)));
    EXPECT_EQ(text(reply.message), text(Stopped));
}

TEST_F(StopTest, ACallWaitingBehindTheQueueReturnsAFailure)
{
    ASSERT_TRUE(instance) << "the plugin beside the test gave no instance";
    const QString million = QStringLiteral("million");
    instance->NewReference(million, reply);
    instance->EvaluateMember(
        million, QStringLiteral("set"), literalOf(1'000'000, '9'), QString(), reply);
    // Each statement multiplies two numbers of a million digits, so twenty keep the queue busy far
    // longer than the pause below. The bare name in the params refers to the reference, not to a
    // text.
    for (int index = 0; index < 20; ++index)
        instance->InvokeMember(million, QStringLiteral("*"), million, reply);
    // launch::async forces a separate thread. A deferred call would not start until get(), after
    // the Stop, and nothing would have waited behind the queue.
    std::future<foundations::Status> waiting = std::async(std::launch::async, [&] {
        // The waiting call gets a reply of its own, so the two threads do not share the fixture's.
        foundations::Reply own;
        return instance->GetMember(million, QStringLiteral("length"), QString(), own);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // let it start waiting
    instance->Stop();
    // Should the other thread be late and call only after Stop, it fails all the same, so the
    // check does not depend on the pause. get() also makes sure that the call has returned, which
    // must come before the instance is destroyed.
    EXPECT_TRUE(foundations::failed(waiting.get()));
    instance.reset(); // as foundations does once the call has returned
}

} // namespace

int main(int argc, char **argv)
{
    // The plugin is found beside the test program, which needs the application object.
    QCoreApplication application(argc, argv);
    // Takes GoogleTest's own flags out of the arguments and must run before the tests do.
    testing::InitGoogleTest(&argc, argv);
    // Runs while the application object is still alive, and the result becomes the exit code: not
    // zero if a test failed.
    return RUN_ALL_TESTS();
}
