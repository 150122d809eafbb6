// SPDX-License-Identifier: MIT
// The program reader. Grammar, lowest precedence first:
//   program    := statement (";" statement)*          empty statements are skipped
//   statement  := target ":=" expression | expression
//   target     := name | name "." name                 "this" among the names
//   expression := join (("==" | "!=" | "<" | "<=" | ">" | ">=") join)*
//   join       := additive ("&" additive)*
//   additive   := multiplicative (("+" | "-") multiplicative)*
//   multiplicative := unary (("*" | "/" | "%") unary)*
//   unary      := "-" unary | power
//   power      := postfix ("^" unary)?                 right to left, above unary minus
//   postfix    := primary ("." name ("(" expression ")")?)*   not after a bare number
//   primary    := "<" text ">" | number | name | "(" expression ")"
#include "Compiler.h"

#include "Failure.h"
#include "FailureTexts.h"
#include "Limits.h"
#include "Text.h"

#include <array>

namespace qorvevm {

namespace {

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

using namespace std::string_view_literals;

} // namespace

// The binary operators, in the order of their texts below.
enum class Compiler::Symbol : std::uint8_t {
    Equal,
    NotEqual,
    LessOrEqual,
    GreaterOrEqual,
    Less,
    Greater,
    Join,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Power,
};

namespace {

constexpr std::array SymbolTexts = { "=="sv, "!="sv, "<="sv, ">="sv, "<"sv, ">"sv, "&"sv, "+"sv,
    "-"sv, "*"sv, "/"sv, "%"sv, "^"sv };

// Found by name once: the compiler emits one at every operator it reads.
std::uint8_t symbolRow(std::size_t symbol)
{
    static const auto rows = [] {
        std::array<std::uint8_t, SymbolTexts.size()> found {};
        for (std::size_t index = 0; index < found.size(); ++index)
            found[index] = rowIndex(memberOf(SymbolTexts[index]).row);
        return found;
    }();
    return rows[symbol];
}

} // namespace

// Every instruction but a statement's end takes at least one byte of its own (a name, a digit,
// an operator, a bracket), and every statement but the last ends with a ";", so a program never
// needs more instructions than one a byte, and one more.
Compiler::Compiler(std::string_view source)
    : m_source(source)
{
    m_instructions.reserve(source.size() + 1);
}

std::vector<Instruction> Compiler::compileProgram()
{
    statement();
    while (accept(';'))
        statement();
    skipBlanks();
    if (!atEnd())
        failExpected("an operator, \";\" or the end of the program");
    // A program of long literals needs far fewer than it was given room for.
    if (m_instructions.size() < m_instructions.capacity() / 2)
        m_instructions.shrink_to_fit();
    return std::move(m_instructions);
}

void Compiler::statement()
{
    skipBlanks();
    if (atEnd() || m_source[m_position] == ';')
        return;
    if (assignment())
        return;
    expression();
    emit(Opcode::EndExpression);
}

// Reads "name :=" or "name.field :=" ahead; puts the position back when it is neither.
bool Compiler::assignment()
{
    const std::size_t start = m_position;
    const std::string_view target = nameAt();
    if (target.empty())
        return false;
    const bool namesField = accept('.');
    skipBlanks();
    const std::size_t fieldPosition = m_position;
    const std::string_view field = namesField ? nameAt() : std::string_view {};
    if ((namesField && field.empty()) || !accept(":=")) {
        m_position = start;
        return false;
    }
    expression();
    if (!namesField) {
        emit(Opcode::AssignName, target);
        return true;
    }
    const NamedMember member = memberOf(field);
    if (member.row->kind != MemberKind::Field)
        fail(failures::memberOfEveryValue(field), fieldPosition);
    emitMember(Opcode::AssignField, target, member);
    return true;
}

void Compiler::expression()
{
    join();
    while (const std::optional<Symbol> found = comparison()) {
        join();
        emitCombine(*found);
    }
}

void Compiler::join()
{
    additive();
    while (accept('&')) {
        additive();
        emitCombine(Symbol::Join);
    }
}

void Compiler::additive()
{
    multiplicative();
    for (;;) {
        const char symbol = peek();
        if (symbol != '+' && symbol != '-')
            return;
        ++m_position;
        multiplicative();
        emitCombine(symbol == '+' ? Symbol::Add : Symbol::Subtract);
    }
}

void Compiler::multiplicative()
{
    unary();
    for (;;) {
        Symbol symbol;
        switch (peek()) {
        case '*':
            symbol = Symbol::Multiply;
            break;
        case '/':
            symbol = Symbol::Divide;
            break;
        case '%':
            symbol = Symbol::Remainder;
            break;
        default:
            return;
        }
        ++m_position;
        unary();
        emitCombine(symbol);
    }
}

void Compiler::unary()
{
    if (peek() != '-') {
        power();
        return;
    }
    enterNesting();
    ++m_position;
    unary();
    --m_depth;
    emit(Opcode::Negate);
}

// The exponent is a unary, so "2 ^ -1" and "2 ^ 3 ^ 2" read as a person expects.
void Compiler::power()
{
    postfix();
    if (!accept('^'))
        return;
    enterNesting();
    unary();
    --m_depth;
    emitCombine(Symbol::Power);
}

void Compiler::postfix()
{
    if (!primary())
        return;
    while (accept('.')) {
        skipBlanks();
        const std::size_t position = m_position;
        const std::string_view name = nameAt();
        if (name.empty())
            fail("expected a member name after \".\"", position);
        memberAfter(position, name);
    }
}

// The first member of a name, without params, may be one of a reference's fields.
void Compiler::memberAfter(std::size_t position, std::string_view name)
{
    const NamedMember member = memberOf(name);
    if (callParams(member, position)) {
        emitMember(Opcode::CallMember, {}, member);
        return;
    }
    if (member.row->takes == Takes::Value)
        fail(failures::needsParams(name), position);
    Instruction &last = m_instructions.back();
    if (last.opcode() != Opcode::LoadName) {
        emitMember(Opcode::ValueMember, {}, member);
        return;
    }
    last.becomeLoadMember(m_source, member);
}

// Params in parentheses, compiled onto the stack; false when none follow. Members that change a
// reference are left to assignments, the program's one way of changing things.
bool Compiler::callParams(const NamedMember &member, std::size_t position)
{
    if (!accept('('))
        return false;
    if (member.row->kind != MemberKind::Value)
        fail(failures::changesReference(member.name), position);
    if (member.row->takes == Takes::Nothing)
        fail(failures::refusesParams(member.name), position);
    enterNesting();
    expression();
    if (!accept(')'))
        failExpected("\")\"");
    --m_depth;
    return true;
}

bool Compiler::primary()
{
    skipBlanks();
    if (atEnd())
        failExpected("an operand");
    const char first = m_source[m_position];
    if (first == '<') {
        literal();
        return true;
    }
    const bool digitFollows = m_position + 1 < m_source.size() && isDigit(m_source[m_position + 1]);
    if (isDigit(first) || (first == '.' && digitFollows)) {
        numberText();
        return false;
    }
    if (first == '(') {
        enterNesting();
        ++m_position;
        expression();
        if (!accept(')'))
            failExpected("\")\"");
        --m_depth;
        return true;
    }
    const std::string_view name = nameAt();
    if (name.empty())
        failExpected("an operand");
    emit(Opcode::LoadName, name);
    return true;
}

// Where an operand is expected, "<" opens a literal, which ends at the first ">".
void Compiler::literal()
{
    const std::size_t close = m_source.find('>', m_position + 1);
    if (close == std::string_view::npos)
        fail("the literal is not closed with \">\"", m_position);
    emit(Opcode::PushText, m_source.substr(m_position + 1, close - m_position - 1));
    m_position = close + 1;
}

void Compiler::numberText()
{
    const std::size_t start = m_position;
    while (!atEnd() && isDigit(m_source[m_position]))
        ++m_position;
    if (!atEnd() && m_source[m_position] == '.') {
        ++m_position;
        while (!atEnd() && isDigit(m_source[m_position]))
            ++m_position;
    }
    // An exponent only when digits follow; otherwise the "e" is left to be reported.
    if (!atEnd() && (m_source[m_position] == 'e' || m_source[m_position] == 'E')) {
        std::size_t digits = m_position + 1;
        if (digits < m_source.size() && (m_source[digits] == '+' || m_source[digits] == '-'))
            ++digits;
        if (digits < m_source.size() && isDigit(m_source[digits])) {
            m_position = digits;
            while (!atEnd() && isDigit(m_source[m_position]))
                ++m_position;
        }
    }
    emit(Opcode::PushText, m_source.substr(start, m_position - start));
}

void Compiler::skipBlanks()
{
    while (!atEnd() && text::isBlank(m_source[m_position]))
        ++m_position;
}

char Compiler::peek()
{
    skipBlanks();
    return atEnd() ? '\0' : m_source[m_position];
}

bool Compiler::accept(char symbol)
{
    if (peek() != symbol)
        return false;
    ++m_position;
    return true;
}

bool Compiler::accept(std::string_view symbol)
{
    skipBlanks();
    if (!m_source.substr(m_position).starts_with(symbol))
        return false;
    m_position += symbol.size();
    return true;
}

// One look at the next two bytes; where one comparison begins another ("<" and "<="), the longer.
std::optional<Compiler::Symbol> Compiler::comparison()
{
    const char first = peek();
    const bool equalsFollows = m_position + 1 < m_source.size() && m_source[m_position + 1] == '=';
    Symbol symbol;
    switch (first) {
    case '=':
    case '!':
        if (!equalsFollows)
            return std::nullopt;
        symbol = first == '=' ? Symbol::Equal : Symbol::NotEqual;
        break;
    case '<':
        symbol = equalsFollows ? Symbol::LessOrEqual : Symbol::Less;
        break;
    case '>':
        symbol = equalsFollows ? Symbol::GreaterOrEqual : Symbol::Greater;
        break;
    default:
        return std::nullopt;
    }
    m_position += SymbolTexts[static_cast<std::size_t>(symbol)].size();
    return symbol;
}

std::string_view Compiler::nameAt()
{
    skipBlanks();
    const std::size_t start = m_position;
    if (atEnd() || !text::isNameStart(m_source[m_position]))
        return {};
    while (!atEnd() && text::isNamePart(m_source[m_position]))
        ++m_position;
    const std::string_view name = m_source.substr(start, m_position - start);
    if (name.size() > limits::MaximumNameBytes)
        fail(failures::nameLength("the name", name), start);
    return name;
}

void Compiler::enterNesting()
{
    if (++m_depth > limits::MaximumNestingDepth)
        fail(failures::nestingDepth(), m_position);
}

void Compiler::emit(Opcode opcode, std::string_view text)
{
    m_instructions.emplace_back(opcode, m_source, text, NoRow);
}

void Compiler::emitMember(Opcode opcode, std::string_view text, const NamedMember &member)
{
    m_instructions.emplace_back(opcode, m_source, text, member);
}

void Compiler::emitCombine(Symbol symbol)
{
    m_instructions.emplace_back(Opcode::Combine, m_source, std::string_view {},
        symbolRow(static_cast<std::size_t>(symbol)));
}

void Compiler::fail(std::string_view what, std::size_t position) const
{
    const std::size_t character = text::characterCount(m_source.substr(0, position)) + 1;
    throw Failure(
        "Syntax error at character " + std::to_string(character) + ": " + std::string(what));
}

void Compiler::failExpected(std::string_view expected) const
{
    std::string found = "the end of the program";
    if (!atEnd()) {
        std::size_t end = m_position + 1;
        while (end < m_source.size() && (static_cast<unsigned char>(m_source[end]) & 0xC0) == 0x80)
            ++end;
        found = "\"" + std::string(m_source.substr(m_position, end - m_position)) + "\"";
    }
    fail("expected " + std::string(expected) + ", found " + found, m_position);
}

} // namespace qorvevm
