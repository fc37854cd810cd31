#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small fixture trees: one case a line of the table below, each
# a set of files with their includes, the expected exit status and a text the report must hold.
set -euo pipefail
cd "$(dirname "$0")/.."
check=$PWD/scripts/check-layers.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes the class line of a fixture item: "Name" or "ns::Name" (then inside that namespace),
# ending in `tail` (";" for a forward declaration, " {};" for a definition).
write_class() {
  local file=$1 name=$2 tail=$3
  if [[ $name == *::* ]]; then
    local scope=${name%%::*}
    printf 'namespace %s {\nclass %s%s\n}  // namespace %s\n' "$scope" "${name#*::}" "$tail" \
      "$scope" >>"$file"
  else
    echo "class $name$tail" >>"$file"
  fi
}

# A fixture file: "path:item,item" (no items after an empty colon). An item is an include; one
# that starts with "<" is written in angle brackets, "~Name" forward-declares the class, "=Name"
# defines it (either "ns::Name" inside that namespace), and "@folder/Name" is a table line of a
# table description.
write_file() {
  local tree=$1 entry=$2
  local path=${entry%%:*} items=${entry#*:}
  mkdir -p "$tree/${path%/*}"
  : >"$tree/$path"
  local item
  IFS=, read -ra list <<<"$items"
  for item in "${list[@]}"; do
    case $item in
      \<*) echo "#include $item>" >>"$tree/$path" ;;
      \~*) write_class "$tree/$path" "${item#\~}" ";" ;;
      =*) write_class "$tree/$path" "${item#=}" " {};" ;;
      @*) printf 'folder %s\ntable %s\n' "$(dirname "${item:1}")" "${item##*/}" >>"$tree/$path" ;;
      *) echo "#include \"$item\"" >>"$tree/$path" ;;
    esac
  done
}

# Files (space-separated "path:includes" entries) | status | expected text
cases=(
  "engine/base/Ref.h: Classes/Model/Base/ModelBase.h:engine/base/Ref.h Classes/Dao/GoodsDao.cpp:Dao/GoodsDao.h,Model/Base/ModelBase.h,Util/StringUtil.h Classes/Dao/GoodsDao.h: Classes/Util/StringUtil.h:engine/base/Ref.h|0|no include or forward declaration against"
  "Classes/Dao/GoodsDao.cpp:GameUI/Layer/Tips/GetDialog.h Classes/GameUI/Layer/Tips/GetDialog.h:|1|Classes/Dao/GoodsDao.cpp -> GameUI/Layer/Tips/GetDialog.h (Dao includes GameUI)"
  "Classes/Util/TimeUtil.cpp:Dao/DictionaryDao.h|1|(Util includes Dao)"
  "engine/base/Log.cpp:Util/StringUtil.h|1|(engine includes Util)"
  "Classes/Model/Data/Row.cpp:Service/DataBase/DataBaseService.h|1|(Model includes Service/DataBase)"
  "Classes/Service/Game/PlayerService.cpp:Dao/GoodsDao.h,Service/Language/LanguageService.h|0|no include or forward declaration against"
  "Classes/Net/Reply.cpp:engine/base/Ref.h|1|no layer for the file Classes/Net/Reply.cpp"
  "Classes/Dao/GoodsDao.cpp:Net/Reply.h|1|no layer for the include Classes/Dao/GoodsDao.cpp -> Net/Reply.h"
  "host/main.cpp:HostRunner.h,AppDelegate.h,GameUI/Layer/CCBLayer.h host/HostRunner.h: Classes/AppDelegate.cpp:GameUI/Layer/Main/LogoLayer.h|0|no include or forward declaration against"
  "Classes/GameUI/Layer/CCBLayer.cpp:AppDelegate.h|1|(GameUI includes AppDelegate)"
  "Classes/Util/TimeUtil.cpp:../Dao/DictionaryDao.h Classes/Dao/DictionaryDao.h:|1|Classes/Util/TimeUtil.cpp -> ../Dao/DictionaryDao.h (Util includes Dao)"
  "Classes/Util/TimeUtil.cpp:<Dao/DictionaryDao.h Classes/Dao/DictionaryDao.h:|1|Classes/Util/TimeUtil.cpp -> Dao/DictionaryDao.h (Util includes Dao)"
  "Classes/Util/TimeUtil.cpp:<vector,<sqlite3.h,./StringUtil.h Classes/Util/StringUtil.h:|0|no include or forward declaration against"
  "Classes/Util/SceneFactory.h:~CCBLayer Classes/GameUI/Layer/CCBLayer.h:=CCBLayer|1|Classes/Util/SceneFactory.h -> class CCBLayer (Util declares a class of GameUI)"
  "Classes/Dao/GoodsDao.cpp:~GetDialog Classes/GameUI/Layer/Tips/GetDialog.h:=GetDialog|1|Classes/Dao/GoodsDao.cpp -> class GetDialog (Dao declares a class of GameUI)"
  "Classes/Dao/GoodsDao.h:~GoodsInfo,~NowhereDefined Classes/Model/Config/GoodsInfo.h:=GoodsInfo Classes/GameUI/Layer/Tips/GetDialog.cpp:=GoodsDao|0|no include or forward declaration against"
  "Classes/Util/ScaleScene.h:~engine::Node engine/scene/Node.h:=engine::Node Classes/GameUI/Node.h:=Node|0|no include or forward declaration against"
  "Classes/Util/TimeUtil.h:~CrossInfo Classes/Model/Tables/Stages.tables:@Model/Config/CrossInfo|1|Classes/Util/TimeUtil.h -> class CrossInfo (Util declares a class of Model)"
)

failures=0
for index in "${!cases[@]}"; do
  IFS='|' read -r files status expected <<<"${cases[$index]}"
  tree=$work/case$index
  mkdir -p "$tree/Classes" "$tree/engine" "$tree/host"
  for entry in $files; do write_file "$tree" "$entry"; done
  set +e
  output=$("$check" "$tree" 2>&1)
  actual=$?
  set -e
  if [[ $actual != "$status" || $output != *"$expected"* ]]; then
    echo "case $index failed: status $actual (expected $status), report:"
    sed 's/^/  /' <<<"$output"
    echo "  expected to hold: $expected"
    failures=$((failures + 1))
  fi
done
if ((failures > 0)); then
  exit 1
fi
echo "check-layers: ${#cases[@]} fixture cases pass"
