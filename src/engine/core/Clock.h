// Where time comes from: the machine, or a test.
#pragma once

#include <cstdint>

namespace spire {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since the clock was made. Never runs backward.
    virtual double Real() const = 0;
    // The wall clock, in seconds since 1970. People can set it.
    virtual double Utc() const = 0;
    // Seconds that local time is ahead of UTC at the given moment.
    virtual int UtcOffset(int64_t utc) const = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();

    double Real() const override;
    double Utc() const override;
    int UtcOffset(int64_t utc) const override;

private:
    double m_Start;
};

// Moves only when told to. It keeps the machine's time zone until it is given one.
class VirtualClock : public SystemClock {
public:
    explicit VirtualClock(double utc) : m_UtcAtStart(utc) {}

    void Advance(double seconds) { m_Real += seconds; }
    void SetUtc(double utc) { m_UtcAtStart = utc - m_Real; }
    void SetUtcOffset(int seconds) {
        m_UtcOffset = seconds;
        m_HasOwnZone = true;
    }

    double Real() const override { return m_Real; }
    double Utc() const override { return m_UtcAtStart + m_Real; }
    int UtcOffset(int64_t utc) const override { return m_HasOwnZone ? m_UtcOffset : SystemClock::UtcOffset(utc); }

private:
    double m_Real = 0;
    double m_UtcAtStart;
    int m_UtcOffset = 0;
    bool m_HasOwnZone = false;
};

} // namespace spire
