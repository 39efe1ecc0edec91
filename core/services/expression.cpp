/*
 * Computes the value of an arithmetic text in a single pass. The tokenizer holds one token ahead,
 * and the parser decides by that token alone. It descends from sums to products to signs to
 * numbers and brackets, and a bracket leads back to sums, so precedence comes from the depth of
 * the call. Malformed text leaves by an exception from whichever level meets it.
 */
#include "core/services/expression.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/nesting_limit.h"
#include "platform/base/text.h"
#include "platform/object/enum_names.h"
#include "platform/object/json.h"

namespace Tessera::Core::Math {
namespace {

constinit NestingLimit nesting{256, "Brackets and signs"};

/// Cuts the text into numbers and operators, one ahead of the parser.
class Tokenizer {
public:
    enum class Token { End, Add, Subtract, Multiply, Divide, OpenParens, CloseParens, Number };

    // The first character has to be loaded before a token can be cut from it. The parser thus
    // starts with a token in hand.
    explicit Tokenizer(std::string_view expression) : rest(expression) {
        NextChar();
        NextToken();
    }

    void NextToken() {
        while (IsWhiteSpace(currentCharacter)) NextChar();
        if (IsDecimalDigit(currentCharacter) || currentCharacter == '.') return ReadNumber();
        currentToken = OperatorToken();
        // The end is not stepped over, so asking again gives the end again.
        if (currentToken != Token::End) NextChar();
    }

    Token currentToken = Token::End;
    // Belongs to the current token only while that is a `Number`; otherwise it still holds the
    // last one read.
    float number = 0;

private:
    void NextChar() { currentCharacter = rest.empty() ? U'\0' : TakeCharacter(rest); }

    Token OperatorToken() const {
        switch (currentCharacter) {
            case '\0': return Token::End;
            case '+': return Token::Add;
            case '-': return Token::Subtract;
            case '*': return Token::Multiply;
            case '/': return Token::Divide;
            case '(': return Token::OpenParens;
            case ')': return Token::CloseParens;
        }
        std::string message = "Unexpected character: ";
        AppendCharacter(message, currentCharacter);
        throw FormatError(message);
    }

    // Stops at a second point: "1.2.3" gives 1.2 and then .3, which the parser turns away as left
    // over.
    void ReadNumber() {
        std::string digits;
        // Any script's digits are taken in, and only 0 to 9 then read as a number.
        for (bool hasPoint = false;
             IsDecimalDigit(currentCharacter) || (currentCharacter == '.' && !std::exchange(hasPoint, true));
             NextChar()) {
            AppendCharacter(digits, currentCharacter);
        }
        const std::optional<float> parsed = ParseFloat(digits);
        if (!parsed) throw FormatError(fmt::format("{} is not a number", QuoteName(digits)));
        number = *parsed;
        currentToken = Token::Number;
    }

    std::string_view rest;
    char32_t currentCharacter = 0;
};

/// A recursive descent that computes as it goes. A tree would be used only once, and a long sum would make it deep.
class Parser {
public:
    explicit Parser(std::string_view expression) : tokenizer(expression) {}

    float ParseExpression() {
        const float value = ParseAddSubtract();
        // The sum simply stops at a token it cannot use, as in "1 2" or "1)". Without this check
        // the rest would be ignored.
        if (tokenizer.currentToken != Token::End) throw FormatError("Unexpected characters at end of expression");
        return value;
    }

private:
    using Token = Tokenizer::Token;

    /// Steps over the current token if it is that one.
    bool Take(Token token) {
        if (tokenizer.currentToken != token) return false;
        tokenizer.NextToken();
        return true;
    }

    // Works from left to right, so "8-3-2" gives 3 and not 7. Each operand is a whole product: in
    // "2+3*4" the 12 is ready before it is added.
    float ParseAddSubtract() {
        for (float value = ParseMultiplyDivide();;) {
            if (Take(Token::Add)) {
                value += ParseMultiplyDivide();
            } else if (Take(Token::Subtract)) {
                value -= ParseMultiplyDivide();
            } else {
                return value;
            }
        }
    }

    float ParseMultiplyDivide() {
        for (float value = ParseUnary();;) {
            if (Take(Token::Multiply)) {
                value *= ParseUnary();
            } else if (Take(Token::Divide)) {
                value /= ParseUnary();
            } else {
                return value;
            }
        }
    }

    // Signs bind tighter than the operators and may follow one, so "2*-3" gives -6. Plus signs are
    // skipped in a loop, while each minus and each bracket goes a level deeper: "-(-1)" is four
    // deep.
    float ParseUnary() {
        const auto level = nesting.Enter();
        while (Take(Token::Add)) continue;
        return Take(Token::Subtract) ? -ParseUnary() : ParseLeaf();
    }

    float ParseLeaf() {
        // The number is copied before `Take`, which moves on to the next token and may overwrite
        // it.
        if (const float number = tokenizer.number; Take(Token::Number)) return number;
        if (!Take(Token::OpenParens)) {
            const Token token = tokenizer.currentToken;
            throw FormatError(fmt::format("Unexpected token: {}", token == Token::End ? "EOF" : EnumName(token)));
        }
        const float value = ParseAddSubtract();
        if (!Take(Token::CloseParens)) throw FormatError("Missing close parenthesis");
        return value;
    }

    Tokenizer tokenizer;
};

}  // namespace

float Expression::Evaluate(std::string_view expression) { return Parser(expression).ParseExpression(); }

}  // namespace Tessera::Core::Math
