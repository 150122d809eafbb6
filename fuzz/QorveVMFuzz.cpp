// SPDX-License-Identifier: MIT
// Feeds arbitrary texts to the six operations of one engine. Each line of the input is one call:
// its first character picks the operation ('0' NewReference, '1' GetMember, '2' EvaluateMember,
// '3' InvokeMember, '4' EvaluateString, '5' InvokeString; any byte counts, modulo 6) and the
// rest, split at tabs, gives its texts in order. A failure is an answer like any other; a crash,
// a leak, a hang or undefined behaviour is what the fuzzer looks for.
#include "Failure.h"
#include "Machine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

void call(qorvevm::Machine &machine, std::string_view line)
{
    if (line.empty())
        return;
    const int operation = static_cast<unsigned char>(line.front()) % 6;
    std::vector<std::string_view> texts = split(line.substr(1), '\t');
    texts.resize(4);
    switch (operation) {
    case 0:
        machine.newReference(texts[0]);
        return;
    case 1:
        machine.getMember(texts[0], texts[1], texts[2]);
        return;
    case 2:
        machine.evaluateMember(texts[0], texts[1], texts[2], texts[3]);
        return;
    case 3:
        machine.invokeMember(texts[0], texts[1], texts[2]);
        return;
    case 4:
        machine.evaluateString(texts[0], std::string(texts[1]), texts[2]);
        return;
    default:
        machine.invokeString(texts[0], std::string(texts[1]));
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    qorvevm::Machine machine;
    machine.newReference("x");
    for (const std::string_view line : split(input, '\n')) {
        try {
            call(machine, line);
        } catch (const qorvevm::Failure &) {
        }
    }
    // Reads after the last invocation wait for the queue, so its statements run too.
    machine.getMember("Qorve", "failures", "");
    return 0;
}
