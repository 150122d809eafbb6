// SPDX-License-Identifier: MIT
// One run of a compiled program: the stack machine, within the bound on values held at once and
// the meter's limits on work done. The meaning of names and members is the interpreter's.
#pragma once

#include "Interpreter.h"
#include "Program.h"
#include "Work.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorvevm {

class ProgramRun {
public:
    ProgramRun(Interpreter &interpreter, const Subject &scope, WorkMeter &work);

    // The last statement's value; nullopt when the program ends without one.
    std::optional<std::string> run(const Program &program);

private:
    // A value made by the program, or a view of one that stays as it is while the view lives:
    // the program's own text, or a stored value, which only an assignment changes, and an
    // assignment comes at the end of a statement, when the stack is empty.
    class StackValue {
    public:
        explicit StackValue(std::string made)
            : m_made(std::move(made))
        {
        }
        // An empty view may point nowhere; the members are given one that points somewhere.
        explicit StackValue(std::string_view viewed)
            : m_viewed(viewed.data() ? viewed : std::string_view(""))
            , m_isView(true)
        {
        }

        std::string_view text() const { return m_isView ? m_viewed : std::string_view(m_made); }
        std::string taken() && { return m_isView ? std::string(m_viewed) : std::move(m_made); }

    private:
        std::string m_made;
        std::string_view m_viewed;
        bool m_isView = false;
    };

    void execute(const Instruction &instruction);
    void loadMember(const Instruction &instruction);
    void negateTop();
    void valueMember(const Instruction &instruction);
    void callMember(const Instruction &instruction);
    void combineTop(const Member &member);
    // Values are pushed and dropped where they stand, never moved out: each is read in place.
    void holdBytes(std::size_t bytes);
    void push(std::string_view viewed);
    void push(std::string &&made);
    void drop();
    StackValue take();

    Interpreter &m_interpreter;
    const Subject m_scope;
    WorkMeter &m_work;
    std::string_view m_source; // the running program's
    std::vector<StackValue> m_stack;
    std::size_t m_stackBytes = 0;
    std::optional<StackValue> m_value;
};

// A program over the object's scope; its answer as a literal, stored in the result, or the empty
// text when it ends without a value.
std::string evaluateProgram(Interpreter &interpreter, std::string_view object,
    const Program &program, std::string_view resultName, WorkMeter &work);

} // namespace qorvevm
