// The Windows half of table_call.h: a call in Microsoft's member-call convention, with the
// stack check of that compiler's run-time checks.
#if defined(_WIN32)
#include "common/table_call.h"

#include <stdio.h>
#include <stdlib.h>

// cdecl: entry at 8(%ebp), self 12, args 16, count 20, unbalanced 24. Every callee keeps
// EDI, so it carries the stack pointer from before the arguments across the call.
asm(R"(
    .text
    .globl _SimThisCall
    .def _SimThisCall; .scl 2; .type 32; .endef
_SimThisCall:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    movl %esp, %edi
    movl 16(%ebp), %esi
    movl 20(%ebp), %ecx
    jmp 2f
1:  pushl -4(%esi,%ecx,4)
    decl %ecx
2:  testl %ecx, %ecx
    jnz 1b
    movl 12(%ebp), %ecx
    call *8(%ebp)
    xorl %edx, %edx
    cmpl %esp, %edi
    setne %dl
    movl 24(%ebp), %ecx
    movl %edx, (%ecx)
    movl %edi, %esp
    popl %edi
    popl %esi
    popl %ebp
    ret
)");

namespace sim
{
void UnbalancedTableCall(int slot)
{
    fprintf(stderr,
            "Run-time check: the method at table slot %d left the stack unbalanced; it was not declared the way "
            "it was called (another slot, or another calling convention)\n",
            slot);
    fflush(stderr);
    abort();
}
} // namespace sim
#endif
