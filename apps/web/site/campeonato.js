// The "Campeonato" panel: the stages of a season (chosen, dropped, removed, reordered), its rules, the
// classes' roster and what else to make (records, pilots' pages, the what-if page), remembered in this browser; OK shows
// the standings in the frame through the module's campeonato().
'use strict';

(function () {
  const J = window.Janela;
  const $ = (id) => document.getElementById(id);
  const CHAVE = 'gerador-relatorio.campeonato';
  // The defaults, the stage labels, the rules' reading and every refusal come from the module.
  const padrao = () => J.gerador().regrasPadrao();

  const Form = $('Form_Campeonato');
  const LB_Etapas = $('LB_Etapas');
  const AddDialog = $('AddDialog');
  const ED_Nome = $('ED_Nome');
  const ED_Pontos = $('ED_Pontos');
  const SE_Descartes = $('SE_Descartes');
  const SE_Volta_Rapida = $('SE_Volta_Rapida');
  const ED_Classes = $('ED_Classes');
  const ClassesDialog = $('ClassesDialog');
  const CK_Recordes = $('CK_Recordes');
  const CK_Pilotos = $('CK_Pilotos');
  const SE_Etapas = $('SE_Etapas');
  const CK_E_Se = $('CK_E_Se');
  const BT_E_Se = $('BT_E_Se');

  // The stages in championship order: { nomeArquivo, bytes }.
  let etapas = [];
  // The classes' roster, { nomeArquivo, bytes }, or null for none.
  let classes = null;

  function base64(bytes) {
    let texto = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      texto += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return btoa(texto);
  }

  function lembrar() {
    const configuracao = {
      nome: ED_Nome.value, pontos: ED_Pontos.value, descartes: SE_Descartes.value, voltaRapida: SE_Volta_Rapida.value,
      recordes: CK_Recordes.checked, pilotos: CK_Pilotos.checked, etapasPlanejadas: SE_Etapas.value, eSe: CK_E_Se.checked,
    };
    const arquivo = (e) => ({ nomeArquivo: e.nomeArquivo, bytes: base64(e.bytes) });
    try {
      localStorage.setItem(CHAVE, JSON.stringify({
        ...configuracao, etapas: etapas.map(arquivo), classes: classes && arquivo(classes),
      }));
    } catch {
      // Stages too big for this browser's storage: the rules alone are kept.
      try {
        localStorage.setItem(CHAVE, JSON.stringify({ ...configuracao, etapas: [] }));
      } catch {
        // No storage at all (private mode): nothing is remembered.
      }
    }
  }

  function lerConfiguracao() {
    let guardada = {};
    try {
      guardada = JSON.parse(localStorage.getItem(CHAVE) || '{}') || {};
    } catch {
      guardada = {};
    }
    SE_Descartes.max = SE_Volta_Rapida.max = SE_Etapas.max = String(padrao().maximo);
    ED_Nome.value = guardada.nome ?? padrao().nome;
    ED_Pontos.value = guardada.pontos ?? padrao().pontos;
    SE_Descartes.value = guardada.descartes ?? '0';
    SE_Volta_Rapida.value = guardada.voltaRapida ?? '0';
    CK_Recordes.checked = guardada.recordes === true;
    CK_Pilotos.checked = guardada.pilotos === true;
    SE_Etapas.value = guardada.etapasPlanejadas ?? '0';
    CK_E_Se.checked = guardada.eSe === true;
    const arquivo = (e) => ({ nomeArquivo: String(e.nomeArquivo), bytes: Uint8Array.from(atob(e.bytes), (c) => c.charCodeAt(0)) });
    etapas = (Array.isArray(guardada.etapas) ? guardada.etapas : []).map(arquivo);
    mostrarClasses(guardada.classes ? arquivo(guardada.classes) : null);
    mostrarEtapas(etapas.length - 1);
  }

  // Each file under the label its stage gets on the page.
  function mostrarEtapas(selecionada) {
    LB_Etapas.replaceChildren(...etapas.map((etapa, i) => new Option(`${J.gerador().rotuloEtapa(i)} - ${etapa.nomeArquivo}`, String(i))));
    LB_Etapas.selectedIndex = Math.min(selecionada, etapas.length - 1);
    atualizarBotoes();
  }

  function mostrarClasses(roster) {
    classes = roster;
    ED_Classes.value = classes ? classes.nomeArquivo : '';
    $('BT_Classes_Remover').disabled = classes === null;
  }

  function atualizarBotoes() {
    const linha = LB_Etapas.selectedIndex;
    $('BT_Remover').disabled = linha < 0;
    $('BT_Subir').disabled = linha <= 0;
    $('BT_Descer').disabled = linha < 0 || linha + 1 >= etapas.length;
  }

  async function acrescentar(arquivos) {
    const novas = await Promise.all(Array.from(arquivos, async (arquivo) => ({
      nomeArquivo: arquivo.name, bytes: new Uint8Array(await arquivo.arrayBuffer()),
    })));
    etapas.push(...novas);
    mostrarEtapas(etapas.length - 1);
    Form.dataset.etapas = String(etapas.length);
  }

  function mover(passo) {
    const linha = LB_Etapas.selectedIndex;
    const destino = linha + passo;
    if (linha < 0 || destino < 0 || destino >= etapas.length) {
      return;
    }
    const [etapa] = etapas.splice(linha, 1);
    etapas.splice(destino, 0, etapa);
    mostrarEtapas(destino);
  }

  function calcular(regras, nome, opcoes) {
    // The data is always asked for: "Baixar Dados" gives campeonato.json.
    const campeonato = J.gerador().campeonato(etapas, regras, nome, { ...opcoes, dados: true });
    if (campeonato.estado !== 'calculado') {
      J.caixa(campeonato.erro, campeonato.estado === 'erro_conversao' ? J.TITULO_PROGRAMA : 'Erro');
      campeonato.delete();
      return;
    }
    const anterior = J.estado.campeonato;
    J.mostrarCampeonato(campeonato);
    anterior?.delete();
    if (campeonato.avisos.length > 0) {
      J.caixa(campeonato.avisos.join('\n'), 'Aviso');
    }
  }

  async function confirmar() {
    if (etapas.length === 0) {
      await J.caixa('Escolha ao menos uma etapa.');
      return;
    }
    const regras = { pontos: ED_Pontos.value, descartes: SE_Descartes.value, voltaRapida: SE_Volta_Rapida.value };
    const erro = J.gerador().lerRegras(regras);
    if (erro) {
      await J.caixa(erro);
      ED_Pontos.focus();
      return;
    }
    lembrar();
    Form.close();
    const opcoes = { classes, recordes: CK_Recordes.checked, pilotos: CK_Pilotos.checked, eSe: CK_E_Se.checked };
    await J.enfileirar(() => calcular({ ...regras, etapasPlanejadas: SE_Etapas.value }, ED_Nome.value, opcoes));
  }

  // "E se…" while a season with a what-if page is on show: its standings and that page in turn.
  J.aoMudar.push(() => {
    BT_E_Se.hidden = !(J.estado.campeonato !== null && J.estado.campeonato.eSePedido);
    BT_E_Se.disabled = BT_E_Se.hidden;
    BT_E_Se.textContent = J.estado.eSe ? 'Classificação' : 'E se…';
  });
  BT_E_Se.addEventListener('click', () => {
    if (J.estado.campeonato !== null) {
      J.mostrarCampeonato(J.estado.campeonato, !J.estado.eSe);
    }
  });

  $('BT_Campeonato').addEventListener('click', async () => {
    await J.geradorPronto;
    lerConfiguracao();
    Form.showModal();
  });
  $('BT_Adicionar').addEventListener('click', () => AddDialog.click());
  AddDialog.addEventListener('change', () => {
    const arquivos = Array.from(AddDialog.files);
    AddDialog.value = '';
    acrescentar(arquivos);
  });
  $('BT_Remover').addEventListener('click', () => {
    const linha = LB_Etapas.selectedIndex;
    if (linha >= 0) {
      etapas.splice(linha, 1);
      mostrarEtapas(linha);
    }
  });
  $('BT_Classes').addEventListener('click', () => ClassesDialog.click());
  ClassesDialog.addEventListener('change', async () => {
    const [arquivo] = Array.from(ClassesDialog.files);
    ClassesDialog.value = '';
    if (arquivo) {
      mostrarClasses({ nomeArquivo: arquivo.name, bytes: new Uint8Array(await arquivo.arrayBuffer()) });
    }
  });
  $('BT_Classes_Remover').addEventListener('click', () => mostrarClasses(null));
  $('BT_Subir').addEventListener('click', () => mover(-1));
  $('BT_Descer').addEventListener('click', () => mover(1));
  LB_Etapas.addEventListener('change', atualizarBotoes);
  $('BT_Campeonato_OK').addEventListener('click', confirmar);
  $('BT_Campeonato_Cancelar').addEventListener('click', () => Form.close());
  // Files dropped on the panel are stages; the window does not open them as a race.
  Form.addEventListener('dragover', (evento) => {
    evento.stopPropagation();
    if (evento.dataTransfer && Array.from(evento.dataTransfer.types).includes('Files')) {
      evento.preventDefault();
      evento.dataTransfer.dropEffect = 'copy';
    }
  });
  Form.addEventListener('drop', (evento) => {
    evento.stopPropagation();
    if (evento.dataTransfer && evento.dataTransfer.files.length > 0) {
      evento.preventDefault();
      acrescentar(evento.dataTransfer.files);
    }
  });
})();
