// SPDX-License-Identifier: MIT
// Evaluate with a required field missing: the focus goes to that field, its message shows, and
// the engine is not called.
#include "EditorUnderTest.h"

#include <QTest>

using editortest::EditorUnderTest;
using editortest::Fields;

// Checks the validation that stands between the Evaluate button and the engine. A data row gives a
// statement type, the four typed texts, the message expected and the control that should take the
// focus; the test slot plays it on a fresh editor. The rows together pin down which fields a type
// requires and the order in which they are tested, since one message is expected however many
// fields are missing.
class TestRequiredFields : public QObject {
    Q_OBJECT
private slots:
    void missingFieldIsNamedAndFocused_data();
    void missingFieldIsNamedAndFocused();
};

// The order the rows fix is object, then member, then result. With { "x", "", "", "" } a get
// member statement lacks both member and result, and the member is the one named. A missing object
// is called a reference name for a new reference and an object name for the other types.
void TestRequiredFields::missingFieldIsNamedAndFocused_data()
{
    QTest::addColumn<QString>("statementType");
    QTest::addColumn<Fields>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString referenceName = QStringLiteral("ERROR: Reference name not indicated");
    const QString objectName = QStringLiteral("ERROR: Object name not indicated");
    const QString memberName = QStringLiteral("ERROR: Member name not indicated");
    const QString resultName = QStringLiteral("ERROR: Result name not indicated");
    const QString object = QStringLiteral("TextObject");
    const QString member = QStringLiteral("TextMember");
    const QString result = QStringLiteral("TextResult");

    QTest::newRow("new reference with every field empty")
        << "OptionNewReferenceStatement" << Fields {} << referenceName << object;
    // The other three texts are filled to show that none of them stands in for the object.
    QTest::newRow("new reference with all but the object typed")
        << "OptionNewReferenceStatement" << Fields { "", "m", "p", "r" } << referenceName << object;
    QTest::newRow("get member with every field empty")
        << "OptionGetMemberStatement" << Fields {} << objectName << object;
    QTest::newRow("get member without object, member and result typed")
        << "OptionGetMemberStatement" << Fields { "", "m", "p", "r" } << objectName << object;
    QTest::newRow("get member with only the object: the member is named, not the result")
        << "OptionGetMemberStatement" << Fields { "x", "", "", "" } << memberName << member;
    QTest::newRow("get member without member, result typed")
        << "OptionGetMemberStatement" << Fields { "x", "", "p", "r" } << memberName << member;
    // Get member is the type for which these rows require a result; the params are filled here and
    // don't make up for it.
    QTest::newRow("get member without result, params typed")
        << "OptionGetMemberStatement" << Fields { "x", "m", "p", "" } << resultName << result;
    QTest::newRow("synchronous member evaluation with every field empty")
        << "OptionSynchronousMemberEvaluationStatement" << Fields {} << objectName << object;
    QTest::newRow("synchronous member evaluation without member")
        << "OptionSynchronousMemberEvaluationStatement" << Fields { "x", "", "p", "r" }
        << memberName << member;
    QTest::newRow("synchronous member evaluation without object, member typed")
        << "OptionSynchronousMemberEvaluationStatement" << Fields { "", "m", "", "" } << objectName
        << object;
    QTest::newRow("asynchronous member evaluation with every field empty")
        << "OptionAsynchronousMemberEvaluationStatement" << Fields {} << objectName << object;
    QTest::newRow("asynchronous member evaluation without member")
        << "OptionAsynchronousMemberEvaluationStatement" << Fields { "x", "", "p", "r" }
        << memberName << member;
    // The string evaluations are tested here for the object alone, with all other fields filled,
    // so the empty object is the sole cause of the message.
    QTest::newRow("synchronous string evaluation without object, the rest typed")
        << "OptionSynchronousStringEvaluationStatement" << Fields { "", "m", "p", "r" }
        << objectName << object;
    QTest::newRow("asynchronous string evaluation without object, the rest typed")
        << "OptionAsynchronousStringEvaluationStatement" << Fields { "", "m", "p", "r" }
        << objectName << object;
}

void TestRequiredFields::missingFieldIsNamedAndFocused()
{
    QFETCH(QString, statementType);
    QFETCH(Fields, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    EditorUnderTest editor;
    QVERIFY(editor.open());
    editor.select(statementType);
    editor.fill(typed);
    editor.clickEvaluate();

    QCOMPARE(editor.messages().texts(), QStringList { message });
    // The reference points into the editor's own message list, so nothing may clear that list
    // while it is in use. The comparison above ensures that there is a first entry.
    const testsupport::CaughtMessage &shown = editor.messages().messages().constFirst();
    // This guards the dereference on the next line, because QVERIFY2 leaves the slot when the
    // pointer is null.
    QVERIFY2(shown.focusInWindow, "nothing had the focus while the message showed");
    QCOMPARE(shown.focusInWindow->objectName(), focus);
    // The focus is compared twice: as caught while the message showed, and here after it closed.
    // Moving the focus only afterwards would fail the first check, losing it on closing would fail
    // this one.
    QCOMPARE(editor.focusName(), focus);
    QCOMPARE(editortest::describe(editor.engine().calls), QStringList {});
    QCOMPARE(editor.fields(), typed);
    QCOMPARE(editor.selectedOption(), statementType);
}

QTEST_MAIN(TestRequiredFields)
#include "tst_RequiredFields.moc"
