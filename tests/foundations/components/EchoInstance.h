// SPDX-License-Identifier: MIT
// An instance for the creation tests that echoes its texts back as answers.
#pragma once

#include "QorveVMInterface.h"

namespace testcomponents {

using foundations::Reply;
using foundations::Status;

// Answers calls by joining their text arguments in order with no separator, so a test can tell
// from the answer which arguments arrived: "a", "b" and "c" given to EvaluateMember return "abc".
// The calls with nothing to answer just report Ok. It holds no state, so calls may come in any
// order.
class EchoInstance : public foundations::QorveVMInterface {
public:
    Status Version(Reply &reply) override { return answer(reply, QStringLiteral("echo 1")); }
    Status NewReference(const QString &, Reply &) override { return foundations::status::Ok; }
    Status GetMember(
        const QString &object, const QString &member, const QString &, Reply &reply) override
    {
        return answer(reply, object + member);
    }
    Status EvaluateMember(const QString &object, const QString &member, const QString &params,
        const QString &, Reply &reply) override
    {
        return answer(reply, object + member + params);
    }
    Status InvokeMember(const QString &, const QString &, const QString &, Reply &) override
    {
        // The reply is left untouched, so it keeps whatever it held before the call.
        return foundations::status::Ok;
    }
    Status EvaluateString(
        const QString &object, const QString &params, const QString &, Reply &reply) override
    {
        return answer(reply, object + params);
    }
    Status InvokeString(const QString &, const QString &, Reply &) override
    {
        return foundations::status::Ok;
    }

private:
    static Status answer(Reply &reply, const QString &text)
    {
        // Sets only the answer; a message already in the reply stays.
        reply.answer = text;
        return foundations::status::Ok;
    }
};

} // namespace testcomponents
