#!/usr/bin/env bash
# Where the game cannot be kept, play goes on and the status line says why, once: a data
# folder on a full disk, on a read-only disk, or where no folder can be made. Closing then
# asks before a game in progress is lost. The disks are small file systems of the
# scenario's own, mounted in a mount namespace of its own.
if [ -z "${CELLWRIGHT_E2E_UNSHARED:-}" ]; then
    exec env CELLWRIGHT_E2E_UNSHARED=1 unshare --map-root-user --mount bash "$0" "$@"
fi
source "$(dirname "$0")/../lib.sh" "$@"
e2e_start_session

share="$workdir/.local/share"
mkdir -p "$share"
play_a_move() {
    e2e_menu alt+f n e
    expect ~ "A new game has been initialized with *" status
    local cells first
    cells=$(atspi cells)
    first=$(e2e_first_empty "$cells")
    click "$(e2e_cell_name "$first")"
    xdotool key 4
}

# A full disk: the program starts, plays, and says once why the game is not kept.
mount -t tmpfs -o size=64k tmpfs "$share" || fail "no small file system to fill"
dd if=/dev/zero of="$share/filler" bs=4k count=64 >/dev/null 2>&1 || true
e2e_start_program
expect = "Your game cannot be kept: the disk is full." status
play_a_move
e2e_close_program Discard
umount "$share"

# A read-only disk.
mount -t tmpfs -o size=64k,ro tmpfs "$share" || fail "no read-only file system"
e2e_start_program
expect = "Your game cannot be kept: its folder is read-only." status
play_a_move
e2e_close_program Discard
umount "$share"

# Where the folder should be, a file: no folder can be made.
rmdir "$share" 2>/dev/null || rm -rf "$share"
printf 'in the way\n' >"$share"
e2e_start_program
expect = "Your game cannot be kept: its folder cannot be made." status
play_a_move
e2e_close_program Discard
e2e_pass
