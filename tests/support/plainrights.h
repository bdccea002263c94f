#ifndef PLAINRIGHTS_H
#define PLAINRIGHTS_H

// While alive, the calling thread reads and writes files as any user does:
// root's right to pass over file permissions is set aside (it comes back
// after), so a file without read permission does not open and a read-only
// file or folder takes no write, whoever runs the tests. access() gives root
// its rights back unless told not to, hence the secure bit.

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

class PlainFileRights
{
public:
    PlainFileRights()
    {
        if (::geteuid() != 0) {
            plain = true;
            return;
        }
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        savedBits = ::prctl(PR_GET_SECUREBITS);
        if (savedBits < 0 || ::prctl(PR_SET_SECUREBITS, savedBits | SECBIT_NO_SETUID_FIXUP) != 0)
            return;
        bitsSet = true;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        capsDropped = ::syscall(SYS_capset, &header, reduced) == 0;
        plain = capsDropped;
    }
    ~PlainFileRights()
    {
        if (capsDropped)
            ::syscall(SYS_capset, &header, saved);
        if (bitsSet)
            ::prctl(PR_SET_SECUREBITS, savedBits);
    }
    PlainFileRights(const PlainFileRights &) = delete;
    PlainFileRights &operator=(const PlainFileRights &) = delete;

    // Whether permissions now hold for this thread.
    bool holds() const { return plain; }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2] = {};
    int savedBits = 0;
    bool bitsSet = false;
    bool capsDropped = false;
    bool plain = false;
};

#endif
