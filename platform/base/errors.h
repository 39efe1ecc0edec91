#pragma once

#include <stdexcept>

namespace Platform {

/// The base of every error we raise. The engine catches around each callback and routine step, logs, and goes on.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A value is of another kind than the one asked for.
class TypeMismatch : public Error {
public:
    using Error::Error;
};

/// A value is absent where one is needed.
class MissingValue : public Error {
public:
    using Error::Error;
};

/// A name, key or index names nothing.
class NotFound : public Error {
public:
    using Error::Error;
};

class DuplicateKey : public Error {
public:
    using Error::Error;
};

/// Text does not parse.
class FormatError : public Error {
public:
    using Error::Error;
};

/// An empty or dead `Ref` was followed.
class MissingReference : public Error {
public:
    using Error::Error;
};

/// An authored file has a mistake in it.
class ContentError : public Error {
public:
    using Error::Error;
};

/// A refusal like one already logged in this frame; the engine logs nothing for it. A runaway would otherwise write a
/// line for every copy it tries.
class AlreadyTold : public ContentError {
public:
    using ContentError::ContentError;
};

/// Calls nest deeper than sound data ever makes them; see `NestingLimit`.
class NestedTooDeep : public Error {
public:
    using Error::Error;
};

}  // namespace Platform
