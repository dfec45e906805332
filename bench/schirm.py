# The X screen as the benchmark sees and touches it (used by bench/messen.py): a rectangle read
# through the MIT-SHM extension (a fraction of a millisecond, so a change is seen soon after it
# lands) and pointer input through XTEST, both on libX11 by ctypes.
import ctypes
import ctypes.util
import time

_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xext = ctypes.CDLL(ctypes.util.find_library("Xext") or "libXext.so.6")
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
_libc = ctypes.CDLL(None, use_errno=True)

IPC_PRIVATE, IPC_CREAT, IPC_RMID = 0, 0o1000, 0
ZPIXMAP = 2


class _ShmInfo(ctypes.Structure):
    _fields_ = [("shmseg", ctypes.c_ulong), ("shmid", ctypes.c_int),
                ("shmaddr", ctypes.c_void_p), ("readOnly", ctypes.c_int)]


class _XImage(ctypes.Structure):
    # Only the leading fields are read; the rest of the structure stays Xlib's.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
_x11.XRootWindow.restype = ctypes.c_ulong
_x11.XRootWindow.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDefaultVisual.restype = ctypes.c_void_p
_x11.XDefaultVisual.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xext.XShmCreateImage.restype = ctypes.POINTER(_XImage)
_xext.XShmCreateImage.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                  ctypes.c_char_p, ctypes.POINTER(_ShmInfo), ctypes.c_uint,
                                  ctypes.c_uint]
_xext.XShmAttach.argtypes = [ctypes.c_void_p, ctypes.POINTER(_ShmInfo)]
_xext.XShmDetach.argtypes = [ctypes.c_void_p, ctypes.POINTER(_ShmInfo)]
_xext.XShmGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_XImage),
                               ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
_libc.shmget.argtypes = [ctypes.c_int, ctypes.c_size_t, ctypes.c_int]
_libc.shmat.restype = ctypes.c_void_p
_libc.shmat.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
_libc.shmdt.argtypes = [ctypes.c_void_p]
_libc.shmctl.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_void_p]


class Schirm:
    """One connection to the display named by DISPLAY."""

    def __init__(self):
        self.d = _x11.XOpenDisplay(None)
        if not self.d:
            raise RuntimeError("cannot open the X display")
        nr = _x11.XDefaultScreen(self.d)
        self.wurzel = _x11.XRootWindow(self.d, nr)
        self.visual = _x11.XDefaultVisual(self.d, nr)
        self.tiefe = _x11.XDefaultDepth(self.d, nr)
        self.breite = _x11.XDisplayWidth(self.d, nr)
        self.hoehe = _x11.XDisplayHeight(self.d, nr)
        self._bilder = {}

    def _bild(self, w, h):
        if (w, h) not in self._bilder:
            info = _ShmInfo()
            bild = _xext.XShmCreateImage(self.d, self.visual, self.tiefe, ZPIXMAP, None,
                                         ctypes.byref(info), w, h)
            groesse = bild.contents.bytes_per_line * h
            info.shmid = _libc.shmget(IPC_PRIVATE, groesse, IPC_CREAT | 0o600)
            if info.shmid < 0:
                raise OSError(ctypes.get_errno(), "shmget")
            info.shmaddr = _libc.shmat(info.shmid, None, 0)
            bild.contents.data = info.shmaddr
            info.readOnly = 0
            _xext.XShmAttach(self.d, ctypes.byref(info))
            _x11.XSync(self.d, 0)
            # Marked for removal now: it goes when both sides have detached, even on a crash.
            _libc.shmctl(info.shmid, IPC_RMID, None)
            self._bilder[(w, h)] = (bild, info, groesse)
        return self._bilder[(w, h)]

    def lies(self, x, y, w, h):
        """The rectangle's pixels as bytes (4 a pixel, rows bytes_per_line apart)."""
        bild, _, groesse = self._bild(w, h)
        _xext.XShmGetImage(self.d, self.wurzel, bild, x, y, 0xFFFFFFFF)
        return ctypes.string_at(bild.contents.data, groesse)

    def zeile_breite(self, w, h):
        return self._bild(w, h)[0].contents.bytes_per_line

    def ganz(self):
        """The whole screen: (bytes, bytes per line)."""
        daten = self.lies(0, 0, self.breite, self.hoehe)
        return daten, self.zeile_breite(self.breite, self.hoehe)

    def zeige_auf(self, x, y):
        _xtst.XTestFakeMotionEvent(self.d, -1, x, y, 0)
        _x11.XSync(self.d, 0)

    def klick_bis_anders(self, x, y, w, h, frist=2.0):
        """Presses and releases the left button at the pointer and polls the rectangle until
        it differs from how it was before; ms from the press to the change, or None."""
        vorher = self.lies(x, y, w, h)
        _xtst.XTestFakeButtonEvent(self.d, 1, 1, 0)
        _xtst.XTestFakeButtonEvent(self.d, 1, 0, 0)
        _x11.XFlush(self.d)
        anfang = time.perf_counter()
        while time.perf_counter() - anfang < frist:
            if self.lies(x, y, w, h) != vorher:
                return (time.perf_counter() - anfang) * 1000.0
        return None

    def klick(self, x, y):
        self.zeige_auf(x, y)
        _xtst.XTestFakeButtonEvent(self.d, 1, 1, 0)
        _xtst.XTestFakeButtonEvent(self.d, 1, 0, 0)
        _x11.XSync(self.d, 0)

    def schliesse(self):
        for bild, info, _ in self._bilder.values():
            _xext.XShmDetach(self.d, ctypes.byref(info))
            _libc.shmdt(info.shmaddr)
        _x11.XSync(self.d, 0)
        _x11.XCloseDisplay(self.d)
        self._bilder = {}
