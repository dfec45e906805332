#!/usr/bin/env bash
# The game in an IPC namespace of its own, as in a container or a sandbox, on a server in
# another one that already holds segments with the very ids the game's own segments get there.
# Shared-memory ids mean nothing across namespaces: the game must show its own frame, never
# the contents of the server's segments of the same id (256 KiB ones, a strip's size at 1024
# pixels), nor end on the error a too small one brings (4 KiB), and its presses must work.
# Needs root for the namespaces; skipped without.
unshare --ipc true 2>/dev/null || {
    echo "skipped: unshare --ipc needs root"
    exit 77
}
BILDSCHIRM=1024x768
SKALIERUNG=passend
XVFB_VORSATZ="unshare --ipc"
SPIEL_VORSATZ="unshare --ipc"
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/passend.bash"

lege_fremde_segmente() {  # lege_fremde_segmente <bytes>: in the server's namespace, fresh,
    # segments of that size with the first ids a fresh namespace hands out, full of 0x5A
    local ids
    ids=$(nsenter --ipc --target "$XPID" python3 - "$1" <<'PY'
import ctypes, sys
libc = ctypes.CDLL("libc.so.6", use_errno=True)
libc.shmget.argtypes = [ctypes.c_int, ctypes.c_size_t, ctypes.c_int]
libc.shmat.restype, libc.shmat.argtypes = ctypes.c_void_p, [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
groesse = int(sys.argv[1])
ids = []
for _ in range(16):
    i = libc.shmget(0, groesse, 0o1000 | 0o666)  # IPC_PRIVATE, IPC_CREAT
    adresse = libc.shmat(i, None, 0)
    ctypes.memset(adresse, 0x5A, groesse)
    ids.append(i)
print(" ".join(map(str, ids)))
PY
)
    # The game's first segments in its fresh namespace get ids 0 and 1.
    [[ " $ids " == *" 0 "* && " $ids " == *" 1 "* ]] ||
        fehler "the server's namespace handed out ids $ids, not those of a fresh one"
}

lege_fremde_segmente $((256 * 1024))
pruefe_druecke
neuer_schirm "$BILDSCHIRM"
lege_fremde_segmente 4096
pruefe_druecke
echo "ok"
