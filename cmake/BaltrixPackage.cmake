# `make package`: the game as a Debian package (CPack), installed under /usr. Only the "game"
# component goes in; the level tools stay out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baltrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Baltrix developers")
set(CPACK_PACKAGE_CONTACT "The Baltrix developers <baltrix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: aim a bouncing ball through turrets and walls")
set(CPACK_PACKAGE_DESCRIPTION "Drag to aim the ball and let go: it runs straight at constant speed, bounces
off walls, breaks breakable walls, destroys turrets and collects gold, and it
must reach the goal. While the pointer is held down the whole game runs in
slow motion. Stages come in chapters in four colour themes; gold buys balls
with abilities in the shop.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BALTRIX_HOMEPAGE})
# The shared libraries linked are found by dpkg-shlibdeps; the GL driver is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Korean interface draws its Hangul from a system font found through fontconfig.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, fonts-nanum | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils, libnotify-bin")
include(CPack)
