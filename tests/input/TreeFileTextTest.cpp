#include "ReferenceTreeFile.h"
#include "TreeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Texts of tree files whose tokens come near every edge of the number rules: signs, every
// prefix, leading zeros, the ends of the 32-bit range, eight hexadecimal digits, FFFFFFxx,
// runs longer than a token. Some have one token that is not a number, or an end-of-text byte.
class GeneratedTreeFile
{
public:
    // One token in keyShare is a key, on average; when keys are rare, nearly every key is new
    // to the tree, so a key read wrong shows in the tree's shape.
    GeneratedTreeFile(unsigned seed, unsigned share) : random(seed), keyShare(share) {}

    std::string make(std::size_t size)
    {
        std::vector<std::string> tokens;
        for (std::size_t length = 0; length < size; length += tokens.back().size())
            tokens.push_back((chance(40)         ? longRun()
                              : chance(keyShare) ? key()
                                                 : number()) +
                             separator());
        if (chance(3))
            tokens[pick(tokens.size())] = notANumber() + separator();
        std::string text;
        for (const std::string &token : tokens)
            text += token;
        if (chance(6))
            text.insert(pick(text.size()), 1, '\x1a');
        return text;
    }

private:
    bool chance(unsigned oneIn) { return pick(oneIn) == 0; }
    std::size_t pick(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    }

    std::string digits(std::string_view alphabet, std::size_t count)
    {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += alphabet[pick(alphabet.size())];
        return text;
    }

    std::string notF() { return digits("0123456789ABCDEabcde", 1); }
    std::string zeros() { return std::string(chance(3) ? pick(chance(8) ? 20 : 4) : 0, '0'); }
    std::string sign() { return std::string(chance(3) ? "" : chance(2) ? "-" : "+"); }
    std::string hexPrefix()
    {
        static const char *const prefixes[] = {"$", "x", "X", "0x", "0X"};
        return prefixes[pick(std::size(prefixes))];
    }

    // A number of at most two significant digits, or FFFFFFxx: a key, or just outside the keys.
    std::string key()
    {
        const std::string start = sign();
        if (chance(3)) {
            const std::string text = start + hexPrefix() + zeros();
            switch (pick(3)) {
            case 0:
                return text + (chance(2) ? "FFFFFF" : "fFfFff") + digits("6789ABCDEFabcdef", 2);
            case 1:
                return text + "0";
            default:
                return text + digits(Hex, 1 + pick(2));
            }
        }
        return start + zeros() + (chance(5) ? "0" : digits(Decimal, 1 + pick(2)));
    }

    // A number of three or more significant digits, outside the keys.
    std::string number()
    {
        const std::string start = sign();
        if (chance(3)) {
            const std::string text = start + hexPrefix() + zeros();
            const std::string first = digits("123456789ABCDEFabcdef", 1);
            switch (pick(3)) {
            case 0:
                return text + first + digits(Hex, 7);
            case 1:
                return text + (chance(2) ? "FFFFF" + notF() : notF() + "FFFFF") +
                       digits("9ABCDEF", 2);
            default:
                return text + first + digits(Hex, 2 + pick(5));
            }
        }
        const std::string text = start + zeros();
        switch (pick(4)) {
        case 0:
            return text + (start == "-" && chance(2) ? "2147483648" : "2147483647");
        case 1:
            return text + "1" + digits(Decimal, 9);
        default:
            return text + digits("123456789", 1) + digits(Decimal, 2 + pick(7));
        }
    }

    std::string notANumber()
    {
        switch (pick(9)) {
        case 0:
            return sign() + hexPrefix() + digits(Hex, 9 + pick(3));
        case 1:
            return sign() + digits("123456789", 1) + digits(Decimal, 10);
        case 2:
            return chance(2) ? "2147483648" : "-2147483649";
        case 3:
            return chance(2) ? "--5" : "+-";
        case 4:
            return sign() + hexPrefix();
        case 5:
            return sign() + digits(Decimal, 1 + pick(3)) + "abcdefxX$g"[pick(10)];
        case 6:
            return chance(2) ? "-" : "+";
        case 7:
            return sign() + digits("123456789", 1) + (chance(2) ? "x" : "X") +
                   digits(Hex, 1 + pick(4));
        default:
            return number() + ".,;@`\x80\xff"[pick(7)];
        }
    }

    // Long runs of token bytes are cut into 32-byte tokens: zeros and a last digit stay numbers.
    std::string longRun()
    {
        return std::string(chance(2) ? 31 + pick(4) : 35 + pick(60), '0') + digits("123456789", 1);
    }

    std::string separator()
    {
        static const char *const separators[] = {" ",  " ",  "\n",   "\r\n",
                                                 "\t", "  ", "\x01", "\x1f "};
        return separators[pick(std::size(separators))];
    }

    static constexpr std::string_view Decimal = "0123456789";
    static constexpr std::string_view Hex = "0123456789abcdefABCDEF";
    std::mt19937 random;
    unsigned keyShare;
};

// Reads the text the way a file is read: in parts of random sizes, each after the bytes the
// part before left unread, the last one with nothing more to follow.
TreeFileKeys readInParts(std::string_view text, std::mt19937 &random)
{
    TreeFileKeys keys;
    std::string part;
    while (!keys.ended) {
        const std::size_t size =
            std::min(text.size(), std::uniform_int_distribution<std::size_t>(0, 3000)(random));
        part.append(text.substr(0, size));
        text.remove_prefix(size);
        const bool more = !text.empty();
        part.erase(0, ReadTreeFileText(part, more, keys));
        if (!more)
            break;
    }
    return keys;
}

TEST(ReadTreeFileText, ReadsEveryTextInPartsAsThePlainReadingDoes)
{
    std::mt19937 parts(11);
    for (unsigned seed = 0; seed < 600; ++seed) {
        const std::string text = GeneratedTreeFile(seed, seed % 3 ? 50 : 2).make(6000);
        const ReferenceTreeFile expected = ReadReferenceTreeFile(text);
        const TreeFileKeys read = readInParts(text, parts);
        ASSERT_EQ(read.invalid, expected.invalid) << "seed " << seed;
        ASSERT_EQ(read.keys, FirstAppearances(expected.keys)) << "seed " << seed;
    }
}

} // namespace
