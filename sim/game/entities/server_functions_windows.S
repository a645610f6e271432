// The two functions plug-ins find by scanning the loaded image, as the Windows build of the
// game compiles them: cdecl, arguments on the stack, result in eax. Their first instructions
// are what plug-ins look for, so they are written out here. Built with SIM_GAME_HIDE_CREATE or
// SIM_GAME_HIDE_REMOVE, the entry takes one instruction more, which no plug-in recognises.
    .intel_syntax noprefix
    .text

// CBaseEntity *CreateEntityByName(const char *className, int forceEdictIndex)
    .globl __Z18CreateEntityByNamePKci
    .def __Z18CreateEntityByNamePKci; .scl 2; .type 32; .endef
    .p2align 4, 0xCC
__Z18CreateEntityByNamePKci:
    push esi
#if defined(SIM_GAME_HIDE_CREATE)
    nop
#endif
    mov esi, [esp + 12]             // forceEdictIndex
    cmp esi, -1
    push edi
    mov edi, [esp + 12]             // className
    je 2f
1:  // A forced edict index.
    {load} mov eax, esi
    push eax
    push edi
    call _CreateEntityOnEdictIndex
    add esp, 8
    pop edi
    pop esi
    ret
    // The branch above jumps 0x25 bytes; the rest is padding, never run.
    .fill 0x25 - (. - 1b), 1, 0xCC
2:  // Any free edict.
    push edi
    call _CreateEntityOnFreeEdict
    add esp, 4
    pop edi
    pop esi
    ret

// void UTIL_Remove(CBaseEntity *entity)
    .globl __Z11UTIL_RemoveP11CBaseEntity
    .def __Z11UTIL_RemoveP11CBaseEntity; .scl 2; .type 32; .endef
    .p2align 4, 0xCC
__Z11UTIL_RemoveP11CBaseEntity:
    mov eax, [esp + 4]              // entity
#if defined(SIM_GAME_HIDE_REMOVE)
    nop
#endif
    test eax, eax
    je 1f
    add eax, 0x148                  // its network property (ENTITY_NETWORK_OFFSET)
    mov [esp + 4], eax
    jmp _RemoveNetworkedEntity      // removes the entity whose network property that is
1:  ret
