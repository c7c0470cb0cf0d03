# Sourced by build.sh and package.sh: Debian's build flags (dpkg-buildflags)
# with all its hardening, as a Debian package is built: stack protector,
# fortified library calls, relocations read-only and bound at start. CMake
# takes CXXFLAGS and LDFLAGS when it first configures a build folder; it
# reads no CPPFLAGS, so those (the fortify define) join CXXFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
