#pragma once
// sarray: a fixed-size array stored in place whose element access checks the
// index. An index out of range is logged and yields element 0, so a faulty
// index never reads or writes outside the array.

#include "logging.h"

#include <cstddef>

template <class T, std::size_t N>
class sarray {
    static_assert(N > 0, "an sarray holds at least one element");

public:
    T& at(unsigned int i)
    {
        if (i < N)
            return m_data[i];
        outOfRange();
        return m_data[0];
    }
    const T& at(unsigned int i) const
    {
        if (i < N)
            return m_data[i];
        outOfRange();
        return m_data[0];
    }
    T& operator[](unsigned int i) { return at(i); }
    const T& operator[](unsigned int i) const { return at(i); }

    static constexpr std::size_t size() { return N; }
    T* begin() { return m_data; }
    T* end() { return m_data + N; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + N; }

    bool operator==(const sarray& o) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (!(m_data[i] == o.m_data[i]))
                return false;
        return true;
    }
    bool operator!=(const sarray& o) const { return !(*this == o); }

private:
    static void outOfRange()
    {
        rs_logAssert("ztools/inc/base/sarray", 90, "%s", "false && \"Arraygrenze überschritten!\"");
    }

    T m_data[N] = {};
};
